#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/history.h"
#include "engine/machine/machine.h"

namespace platform {

// Files that live as long as this object does.
class MemoryFiles : public engine::IFiles {
public:
    std::map<std::string, std::string> contents;
    std::map<std::string, int> writeCounts;
    int flushCount = 0;
    bool full = false;  // every write and rename fails

    bool Exists(const std::string& path) override { return contents.contains(path); }
    std::optional<std::string> Read(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Flush() override { ++flushCount; }
};

// Answers every request at once, by default with a network error.
class ScriptedHttp : public engine::IHttp {
public:
    std::function<engine::HttpResponse(const engine::HttpRequest&)> answer;

    std::unique_ptr<engine::IHttpCall> Send(const engine::HttpRequest& request) override;
};

// A machine without a display, in simulated time. Set its fields to describe the device; read them to see
// what the game did to it. It may outlive an engine and serve the next, like a phone between two starts.
class HeadlessMachine : public engine::IMachine {
public:
    MemoryFiles memoryFiles;
    ScriptedHttp scriptedHttp;
    engine::IFiles* files = &memoryFiles;
    engine::IHttp* http = &scriptedHttp;
    std::string dataFolder = "/data";
    engine::DeviceInfo device{"Headless", "headless-device", "None"};
    engine::DisplayInfo display;
    std::map<std::string, std::string> environment;
    std::uint64_t seed = 1;
    double unixTimeAtStart = 1.7e9;
    double secondsOutsideFrames = 0;  // spent on work that no frame's length accounts for

    std::function<void(engine::LogType, const std::string&)> logSink;
    engine::History<engine::HapticPattern> vibrations;
    engine::History<std::string> openedUrls;

    HeadlessMachine() = default;
    HeadlessMachine(const HeadlessMachine&) = delete;

    engine::IFiles& Files() override { return *files; }
    engine::IHttp& Http() override { return *http; }
    std::string DataFolder() const override { return dataFolder; }
    const engine::DeviceInfo& Device() const override { return device; }
    const engine::DisplayInfo& Display() const override { return display; }
    std::optional<std::string> EnvironmentVariable(const std::string& name) const override;
    double UnixTime() const override;
    double SecondsRunning() const override;
    std::uint64_t RandomSeed() const override { return seed; }
    void WriteLog(engine::LogType type, const std::string& line) override;
    void Vibrate(engine::HapticPattern pattern) override { vibrations.Add(pattern); }
    void OpenInBrowser(const std::string& url) override { openedUrls.Add(url); }
};

}  // namespace platform
