#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace platform {
namespace {

[[noreturn]] void Fail(const char* verb, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string("Can't ") + verb + " " + path);
}

// Opening a pipe this way doesn't wait for someone to write into it, and a terminal doesn't become this
// process's own.
constexpr int kReading = O_RDONLY | O_NONBLOCK | O_NOCTTY;

[[noreturn]] void Refuse(const std::string& path, const char* reason) {
    throw std::runtime_error("Can't read " + path + ": " + reason);
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { Close(); }

    explicit operator bool() const { return _descriptor >= 0; }
    int operator*() const { return _descriptor; }
    bool Close() { return _descriptor < 0 || close(std::exchange(_descriptor, -1)) == 0; }

private:
    int _descriptor;
};

// Made afresh, so that a link or a file that someone else put there is never written through.
bool WriteNew(const std::string& path, std::string_view bytes) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(*file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return file.Close();
}

}  // namespace

bool DiskFiles::Exists(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) return true;
    if (errno != ENOENT) Fail("look for", path);
    return false;
}

std::optional<std::string> DiskFiles::Read(const std::string& path) {
    const OpenFile file(path, kReading);
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) Fail("read", path);
    struct stat status {};
    if (fstat(*file, &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) Refuse(path, "it is not a regular file");
    if (status.st_size > kLargestFile) Refuse(path, "it is too large");
    std::string bytes;
    std::array<char, 16384> chunk{};
    while (const ssize_t count = read(*file, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
        if (std::ssize(bytes) > kLargestFile) Refuse(path, "it is too large");
    }
    return bytes;
}

void DiskFiles::Write(const std::string& path, std::string_view bytes) {
    const std::string sibling = path + ".new";
    const bool isWritten = WriteNew(sibling, bytes);
    if (!isWritten || std::rename(sibling.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(sibling.c_str());
        Fail("write", isWritten ? path : sibling, error);
    }
    _unflushed.insert(path);
}

void DiskFiles::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
    _unflushed.insert(to);
}

void DiskFiles::Flush() {
    // A rename is part of the folder, so that is flushed too. What was renamed may be a pipe set aside.
    std::set<std::string> paths = _unflushed;
    for (const auto& path : std::exchange(_unflushed, {}))
        paths.insert(std::filesystem::path(path).parent_path());
    for (const auto& path : paths) {
        const OpenFile file(path, kReading);
        if (file && fsync(*file) != 0 && errno != EINVAL) Fail("flush", path);
    }
}

// A pipe in the folder's place is refused at once, as is a folder that can't be opened to be locked.
FolderLock::FolderLock(const std::string& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
    if (_descriptor < 0) Fail("lock the data folder", folder);
    // Without waiting, there is nothing that a signal could interrupt.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (error == ENOLCK || error == EOPNOTSUPP) {
        std::fprintf(stderr,
                     "The data folder %s can't be locked here, so nothing keeps a second copy out of it\n",
                     folder.c_str());
        return;
    }
    close(_descriptor);
    if (error == EWOULDBLOCK)
        throw std::runtime_error("Another copy of the game is using the data folder " + folder);
    Fail("lock the data folder", folder, error);
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace platform
