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
// another run is in it. A folder that can't be locked at all is used without a lock.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

}  // namespace platform
