#pragma once

#include <string>

#include "engine/core/log.h"

// Reports logged exceptions as events: none in the first 5 s of a run, then at most one every 5 s.
class VantrelDebug {
public:
    struct VantrelExceptionReport {
        std::string scene;
        std::string exception;
        std::string stackTrace;
    };

    static void LogCallback(const std::string& condition, const std::string& stackTrace,
                            engine::LogType type);
};
