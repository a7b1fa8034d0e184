#pragma once

#include <string>

namespace playtest {

// The folder asked for, or else a temporary one that goes with this object.
class DataFolder {
public:
    explicit DataFolder(std::string path = {});
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
    bool _isTemporary;
};

}  // namespace playtest
