#include "playtest/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace playtest {

DataFolder::DataFolder(std::string path) : _path(std::move(path)), _isTemporary(_path.empty()) {
    if (!_isTemporary) {
        std::filesystem::create_directories(_path);
        return;
    }
    _path = std::filesystem::temp_directory_path() / "emberline-playtest-XXXXXX";
    if (!mkdtemp(_path.data())) throw std::runtime_error("can't make a temporary folder");
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    if (_isTemporary) std::filesystem::remove_all(_path, ignored);
}

}  // namespace playtest
