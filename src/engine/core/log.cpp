/*
 * Every line goes to the machine's log first and then to the listeners of OnMessage, whose event
 * lives in the state of the current run. Exceptions caught by LogCaughtException take the same
 * path, with the place that caught them as the trace.
 */
#include "engine/core/log.h"

#include <exception>

#include "engine/core/run_state.h"
#include "engine/machine/machine.h"

namespace engine {
namespace {

struct LogState {
    Event<std::string, std::string, LogType> onMessage;
    bool raising = false;
};

void Write(LogType type, const std::string& message, const std::string& trace = {}) {
    GetMachine().WriteLog(type, trace.empty() ? message : message + " (in " + trace + ")");
    auto& state = RunState<LogState>();
    // A listener that logs, or throws and is logged by Guarded, comes back here with the flag set.
    // Its line still reaches the machine, but raising it again could recurse without end.
    if (std::exchange(state.raising, true)) return;
    state.onMessage.Raise(message, trace, type);
    state.raising = false;
}

}  // namespace

void Log::Info(const std::string& message) {
    Write(LogType::Info, message);
}

void Log::Warning(const std::string& message) {
    Write(LogType::Warning, message);
}

void Log::Error(const std::string& message) {
    Write(LogType::Error, message);
}

Event<std::string, std::string, LogType>& Log::OnMessage() {
    return RunState<LogState>().onMessage;
}

void LogCaughtException(const char* where) {
    try {
        throw;
    } catch (const std::exception& error) {
        Write(LogType::Exception, error.what(), where);
    } catch (...) {
        Write(LogType::Exception, "Unknown exception", where);
    }
}

}  // namespace engine
