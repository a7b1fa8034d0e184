#pragma once

#include <optional>
#include <string>

#include "engine/application.h"

namespace platform {

struct DesktopOptions {
    std::string dataFolder;  // empty for the user's own
    std::optional<engine::Vector2Int> windowSize;
};

// Plays the application in a window until that is closed or SIGINT or SIGTERM arrives, and gives the exit
// status. Throws, with a line for the player, if it can't start.
int RunOnDesktop(engine::Application application, const DesktopOptions& options);

}  // namespace platform
