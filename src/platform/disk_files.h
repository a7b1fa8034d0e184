#pragma once

#include <set>

#include "engine/machine/files.h"

namespace platform {

// Reads only regular files, of at most kLargestFile bytes; what else a path names is a failure.
class DiskFiles : public engine::IFiles {
public:
    // Far above the tiles of the largest map.
    static constexpr std::ptrdiff_t kLargestFile = 16 << 20;

    bool Exists(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Flush() override;

private:
    std::set<std::string> _unflushed;
};

// Keeps other runs out of a data folder while this object, or at the longest its process, lasts. Throws if
// another run is in it, or if it can't be locked. Only on a file system that has no locks at all is the
// folder used without one, which is said on the standard error.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

}  // namespace platform
