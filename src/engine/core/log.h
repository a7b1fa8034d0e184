#pragma once

#include <string>

#include "engine/core/event.h"

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

namespace Log {

void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);

// Raised with (message, stack trace, type) for every line, except those that its own listeners write.
Event<std::string, std::string, LogType>& OnMessage();

}  // namespace Log
}  // namespace engine
