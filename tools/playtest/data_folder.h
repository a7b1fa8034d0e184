#pragma once

#include <string>

#include "platform/disk_files.h"

namespace playtest {

// The folder asked for, or else a temporary one that goes with this object. No other run gets in.
class DataFolder {
public:
    explicit DataFolder(const std::string& path = {});
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
    bool _isTemporary;
    platform::FolderLock _lock{_path};
};

}  // namespace playtest
