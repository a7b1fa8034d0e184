/*
 * Finds the assets through Linux's link to the running executable.
 */
#include "platform/assets.h"

#include <filesystem>

namespace platform {

std::string AssetsFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace platform
