/*
 * Provides a folder for saves: a given path is created if need be and kept, while an empty one
 * stands for a new temporary folder that is deleted with its contents.
 */
#include "playtest/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace playtest {
namespace {

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "emberline-playtest-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    if (!mkdtemp(path.data())) throw std::runtime_error("can't make a temporary folder");
    return path;
}

std::string MakeFolder(const std::string& path) {
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace

DataFolder::DataFolder(const std::string& path)
    : _path(path.empty() ? MakeTemporaryFolder() : MakeFolder(path)), _isTemporary(path.empty()) {}

DataFolder::~DataFolder() {
    // With an error code remove_all reports failures there instead of throwing from the
    // destructor.
    std::error_code ignored;
    if (_isTemporary) std::filesystem::remove_all(_path, ignored);
}

}  // namespace playtest
