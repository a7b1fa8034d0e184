/*
 * Simulates a device's files, web requests, environment and clocks. Setting one flag makes writes
 * and renames throw, so a caller's handling of a full disk can be run. Both clocks add the seconds
 * spent outside frames to the engine's real time, so they advance together.
 */
#include "platform/headless/headless_machine.h"

#include <stdexcept>

#include "engine/time/time.h"

namespace platform {

std::optional<std::string> MemoryFiles::Read(const std::string& path) {
    // Exists goes first, since contents[path] would add an empty file for an unknown path.
    return Exists(path) ? std::optional(contents[path]) : std::nullopt;
}

void MemoryFiles::Write(const std::string& path, std::string_view bytes) {
    if (full) throw std::runtime_error("Can't write " + path + ": No space left on device");
    contents[path] = bytes;
    ++writeCounts[path];
}

void MemoryFiles::Rename(const std::string& from, const std::string& to) {
    if (full || !Exists(from)) throw std::runtime_error("Can't rename " + from);
    // Renaming a path to itself keeps its content: the right side takes the entry out before
    // contents[to] makes it anew.
    contents[to] = std::move(contents.extract(from).mapped());
}

std::unique_ptr<engine::IHttpCall> ScriptedHttp::Send(const engine::HttpRequest& request) {
    return std::make_unique<engine::FinishedHttpCall>(answer ? answer(request)
                                                             : engine::HttpResponse{.error = "No network"});
}

std::optional<std::string> HeadlessMachine::EnvironmentVariable(const std::string& name) const {
    const auto found = environment.find(name);
    return found == environment.end() ? std::nullopt : std::optional(found->second);
}

double HeadlessMachine::UnixTime() const {
    return unixTimeAtStart + SecondsRunning();
}

double HeadlessMachine::SecondsRunning() const {
    return secondsOutsideFrames + engine::Time::RealNow();
}

void HeadlessMachine::WriteLog(engine::LogType type, const std::string& line) {
    if (logSink) logSink(type, line);
}

}  // namespace platform
