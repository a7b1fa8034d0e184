/*
 * Runs the built playtest program as a process of its own against a server that never answers, and
 * checks its exit code and what it wrote to its error output.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/assets.h"
#include "playtest/data_folder.h"
#include "support/https_server.h"

using testing::HasSubstr;

namespace {

TEST(Playtest, OutwaitsASilentServiceAndSaysWhyItGivesUp) {
    HttpsServer server;
    server.Serve("/", {.silent = true});
    const playtest::DataFolder folder;
    const std::string log = folder.Path() + "/log";
    // The program gets the server and its certificate through the environment. Its error output
    // goes to a file, because std::system returns only the status.
    const std::string command =
        fmt::format("EMBERLINE_SERVICE_URL={} EMBERLINE_CA_FILE='{}' '{}/../playtest' --max-seconds 1 2>'{}'",
                    server.Address(), HttpsServer::CertificateFile(), platform::AssetsFolder(), log);
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
    const std::string said = platform::DiskFiles().Read(log).value();
    EXPECT_THAT(said, HasSubstr("Error: Timeout"));
    EXPECT_THAT(said, HasSubstr("playtest: the time ran out on level 1"));
}

}  // namespace
