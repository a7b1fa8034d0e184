/*
 * Reads the command line, loads the levels and runs the game in a desktop window. The options are
 * bound to local variables, which hold the defaults until parsing overwrites them, so parsing must
 * come before the levels are read. Failures thrown on the way end as one line on the error stream
 * and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "build_settings.h"
#include "content/game.h"
#include "content/level/level_file.h"
#include "platform/assets.h"
#include "platform/desktop/desktop.h"
#include "platform/disk_files.h"

namespace {

engine::Vector2Int ParseSize(const std::string& text) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    engine::Vector2Int size(0);
    char rest = 0;
    // The last field is there to catch leftovers: "540x960" fills two fields and passes,
    // "540x960p" fills three and "540" one. Five digits at most keep the numbers within an int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    if (parsed && size == glm::clamp(size, kSmallest, kLargest)) return size;
    throw std::runtime_error("--size takes a width and a height from 64 to 8192, as in 540x960, not \"" +
                             text + "\"");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App arguments("Emberline: hold to drive the train, cut back the frozen forest and warm the village.",
                       "emberline");
    try {
        platform::DesktopOptions options;
        std::string levelsFolder = platform::AssetsFolder() + "/levels";
        arguments.set_version_flag("--version", std::string("Emberline ") + build_settings::kVersion);
        arguments
            .add_option("--data-dir", options.dataFolder,
                        "Keep the saves here, not in the user's data folder")
            ->type_name("DIR");
        arguments.add_option("--levels", levelsFolder, "Play the levels in this folder")->type_name("DIR");
        arguments
            .add_option_function<std::string>(
                "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); },
                "The window's size")
            ->type_name("WxH");
        arguments.parse(argc, argv);
        platform::DiskFiles files;
        return platform::RunOnDesktop(content::MakeGame(content::ReadLevels(levelsFolder, files)), options);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. CLI::Success is itself a
        // std::exception, so it has to be caught first.
        return arguments.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "emberline: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
