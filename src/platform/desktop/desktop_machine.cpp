/*
 * Answers the engine's questions about the computer and carries out its requests for logging,
 * rumbling and opening web pages. The data folder and the device description are worked out once,
 * in the constructor; clocks and environment variables are read afresh on each call. Failing to
 * get a data folder is fatal and throws, whereas a missing rumble device or browser leaves the
 * game running.
 */
#include "platform/desktop/desktop_machine.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <random>

#include "engine/core/random.h"

using namespace engine;

namespace platform {
namespace {

// Taken while the program's static objects are set up, ahead of the machine's own construction.
// The steady clock isn't moved when somebody sets the computer's time.
const auto kProgramStart = std::chrono::steady_clock::now();

// XDG_DATA_HOME counts only as an absolute path: a value of "data" is passed over, and with HOME
// at /home/user the result is /home/user/.local/share/emberline.
std::filesystem::path UsersDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "emberline";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/emberline";
    throw std::runtime_error("There is no home folder to keep the saves in; name a folder with --data-dir");
}

std::string MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // Makes missing parent folders as well; a folder that is already there is no error.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error("The data folder " + folder.string() + " can't be made: " + error.message());
    // Needs an existing path, hence after the creation. The result is absolute and free of
    // symbolic links, so it stays right if the working directory changes.
    return std::filesystem::canonical(folder);
}

// A file that is missing or can't be read leaves the line empty, just as a blank first line does,
// and all these cases give the fallback.
std::string FirstLineOf(const char* path, const std::string& fallback) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line.empty() ? fallback : line;
}

// The same for every run on this computer, without giving away the identifier that it is derived from.
std::string UniqueId(const std::string& hostName) {
    // The hash seeds the generator, so equal input gives equal digits. Changing the text in front
    // would change the id of every computer.
    RandomSource digits(std::hash<std::string>()("Emberline " + FirstLineOf("/etc/machine-id", hostName)));
    // Drawn in a statement of its own because C++ doesn't fix the order in which arguments are
    // evaluated; two calls inside format could swap the halves. Each half is padded to 16 digits,
    // so 255 is written as 00000000000000ff.
    const std::uint64_t first = digits.Next();
    return fmt::format("{:016x}{:016x}", first, digits.Next());
}

char DecimalSeparator() {
    try {
        // The locale is only asked and not made global, so the user's decimal mark doesn't change
        // how the program itself formats numbers.
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';  // the user's locale isn't installed
    }
}

DeviceInfo DescribeDevice() {
    utsname system{};
    uname(&system);
    DeviceInfo device{.model = FirstLineOf("/sys/class/dmi/id/product_name", system.machine),
                      .uniqueId = UniqueId(system.nodename),
                      .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
                      .decimalSeparator = DecimalSeparator()};
    // SDL returns the list as one block, most preferred first, ended by an entry whose language is
    // null. The first entry is therefore checked before use, and its country may be null too,
    // which a std::string can't be made from.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), &SDL_free);
    if (locale && locale->language) {
        device.language = locale->language;
        device.country = locale->country ? locale->country : "";
    }
    return device;
}

// The first device that can rumble, looked for once. It is closed with the window.
SDL_Haptic* Rumbler() {
    static SDL_Haptic* const rumbler = []() -> SDL_Haptic* {
        // Each step is tried only if the one before it worked. A null result is remembered as
        // well, so Vibrate then does nothing for the rest of the run.
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
        SDL_Haptic* device = SDL_HapticOpen(0);
        return device && SDL_HapticRumbleInit(device) == 0 ? device : nullptr;
    }();
    return rumbler;
}

}  // namespace

// Members are built in the order of the header: the folder has to exist before the lock, which is
// initialised from the finished path, and the device is described last.
DesktopMachine::DesktopMachine(const std::string& dataFolder)
    : _dataFolder(MakeFolder(dataFolder.empty() ? UsersDataFolder().string() : dataFolder)),
      _device(DescribeDevice()) {}

// A variable that is set but empty gives an empty string, not nullopt.
std::optional<std::string> DesktopMachine::EnvironmentVariable(const std::string& name) const {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Follows the computer's calendar clock and may jump when that is set; SecondsRunning is the one
// for measuring spans.
double DesktopMachine::UnixTime() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double DesktopMachine::SecondsRunning() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProgramStart).count();
}

std::uint64_t DesktopMachine::RandomSeed() const {
    return std::random_device()();
}

void DesktopMachine::WriteLog(LogType type, const std::string& line) {
    constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
    // The prefixes stand in the order of LogType, and at() throws for a type beyond them. The line
    // is joined first so that it goes out in one piece.
    std::cerr << kPrefixes.at(static_cast<std::size_t>(type)) + line + "\n";
}

void DesktopMachine::Vibrate(HapticPattern pattern) {
    // Strength and milliseconds, in the order of the patterns.
    constexpr std::array<std::pair<float, Uint32>, 10> kRumbles{{{0.3f, 20},
                                                                 {0.6f, 120},
                                                                 {0.7f, 160},
                                                                 {0.9f, 240},
                                                                 {0.3f, 40},
                                                                 {0.6f, 60},
                                                                 {1, 90},
                                                                 {1, 30},
                                                                 {0.4f, 110},
                                                                 {1, 400}}};
    // The pattern's number picks the row, so a change to the enumeration needs the same change in
    // the table. Pattern 3, for example, runs for 240 ms at a strength of 0.9.
    const auto [strength, milliseconds] = kRumbles.at(static_cast<std::size_t>(pattern));
    if (SDL_Haptic* rumbler = Rumbler()) SDL_HapticRumblePlay(rumbler, strength, milliseconds);
}

void DesktopMachine::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Error(std::string("The browser can't be opened: ") + SDL_GetError());
}

}  // namespace platform
