#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/disk_files.h"
#include "playtest/data_folder.h"

using platform::FolderLock;
using testing::HasSubstr;

namespace {

std::string Complaint(const std::string& folder) {
    try {
        const FolderLock lock(folder);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// The line names the file that couldn't be made or replaced.
TEST(DiskFiles, AFailedWriteNamesItsFile) {
    const playtest::DataFolder work;
    const std::string save = work.Path() + "/Save.dat";
    platform::DiskFiles disk;
    for (const std::string& blocked : {save + ".new", save}) {
        std::filesystem::create_directory(blocked);
        try {
            disk.Write(save, "bytes");
            ADD_FAILURE() << blocked;
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), "Can't write " + blocked + ": Is a directory");
        }
        std::filesystem::remove(blocked);
    }
}

TEST(FolderLock, RefusesWhatIsNoFolder) {
    const playtest::DataFolder work;
    const std::string pipe = work.Path() + "/pipe";
    const std::string file = work.Path() + "/file";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    platform::DiskFiles().Write(file, "");
    for (const auto& [path, reason] : {std::pair(pipe, "Not a directory"), std::pair(file, "Not a directory"),
                                       std::pair(work.Path() + "/missing", "No such file or directory")}) {
        EXPECT_EQ(Complaint(path), "Can't lock the data folder " + path + ": " + reason);
    }
    EXPECT_THAT(Complaint(work.Path()), HasSubstr("Another copy"));
}

// A pipe that takes the folder's place at the moment it is opened is refused like any other.
TEST(FolderLock, NeverWaitsForAPipeSwappedInForTheFolder) {
    const playtest::DataFolder work;
    const std::string folder = work.Path() + "/saves";
    const std::string pipe = work.Path() + "/pipe";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::atomic<bool> isDone = false;
    std::thread swapper([&] {
        while (!isDone)
            syscall(SYS_renameat2, AT_FDCWD, folder.c_str(), AT_FDCWD, pipe.c_str(), RENAME_EXCHANGE);
    });
    int locked = 0;
    int refused = 0;
    for (int round = 0; round < 2'000'000 && (locked == 0 || refused == 0); ++round) {
        const std::string complaint = Complaint(folder);
        (complaint.empty() ? locked : refused) += 1;
        if (!complaint.empty() && complaint != "Can't lock the data folder " + folder + ": Not a directory") {
            ADD_FAILURE() << complaint;
            break;
        }
    }
    isDone = true;
    swapper.join();
    EXPECT_GT(locked, 0);
    EXPECT_GT(refused, 0) << "the pipe was never met";
}

// Its owner may enter it and write into it, but not list it, and so not open it to be locked. Root may open
// anything, so the test drops to another user in a process of its own.
TEST(FolderLock, AFolderThatCannotBeOpenedIsNotUsedWithoutALock) {
    constexpr uid_t kNobody = 65534;
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(2);
            char folder[] = "/tmp/emberline-unlisted-XXXXXX";
            if (!mkdtemp(folder) || chmod(folder, 0300) != 0) std::_Exit(3);
            const std::string complaint = Complaint(folder);
            rmdir(folder);
            std::fputs(complaint.c_str(), stderr);
            std::_Exit(complaint.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(1),
        "Can't lock the data folder /tmp/emberline-unlisted-.*: Permission denied");
}

}  // namespace
