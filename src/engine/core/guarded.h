#pragma once

#include <utility>

namespace engine {

// Inside a catch block: writes the exception to the log. `where` stands in for its stack trace.
void LogCaughtException(const char* where);

// Runs game code for the engine: an exception that leaves it is logged and ends that callback only.
template <class Callback>
void Guarded(const char* where, Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        LogCaughtException(where);
    }
}

}  // namespace engine
