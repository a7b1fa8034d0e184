#pragma once

#include <string>

namespace platform {

// The folder beside the running program that holds the levels, shaders and font.
std::string AssetsFolder();

}  // namespace platform
