// The whole game on the headless platform, played by the bot.

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "content/game.h"
#include "content/level/level_file.h"
#include "platform/assets.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/offscreen_display.h"
#include "platform/disk_files.h"
#include "platform/headless/headless_machine.h"
#include "playtest/data_folder.h"
#include "playtest/level_view.h"
#include "playtest/monkey.h"
#include "playtest/photographer.h"
#include "playtest/session.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr engine::Vector2Int kScreenshotSize{540, 960};
constexpr double kMonkeySeconds = 600;

struct Options {
    std::string dataFolder;
    std::string levelsFolder = platform::AssetsFolder() + "/levels";
    std::uint64_t seed = 1;
    int wins = 1;
    std::optional<double> maxSeconds;
    std::string traceFile;
    std::string screenshotsFolder;
    std::optional<double> monkeySeconds;  // if it plays before the bot does

    double MaxSeconds() const {
        constexpr double kSecondsPerLevel = 1200;
        // Three wins give 3600 seconds. With --wins 0 there is no count to go by, so the time for
        // one level, 1200, applies.
        return maxSeconds.value_or(kSecondsPerLevel * std::max(wins, 1));
    }
};

// Simulated time runs far faster than a real service answers, so it stands still for each request.
struct PatientHttp : platform::CurlHttp {
    std::unique_ptr<engine::IHttpCall> Send(const engine::HttpRequest& request) override {
        // Waiting here blocks the frame that sends the request, so the answer is complete when the
        // game gets the call object, however long it took outside.
        return std::make_unique<engine::FinishedHttpCall>(CurlHttp::Send(request)->Wait());
    }
};

// Stricter than the conversions themselves: a seed may not be negative or wrap round, nor a time be NaN.
const CLI::Validator kSeed(
    [](const std::string& text) {
        std::uint64_t seed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        // An empty string accepts the value. The test of the end refuses "12x", where parsing
        // stops early; 18446744073709551616 comes back as out of range, and a minus sign is no
        // part of an unsigned number.
        return error == std::errc() && end == text.data() + text.size()
                   ? std::string()
                   : "Value " + text + " is not a whole number from 0 to 18446744073709551615";
    },
    "");
const CLI::Validator kNumber(
    [](const std::string& text) {
        // Comparisons with NaN are false, so a range test that looks for values outside the limits
        // would let it through. Text that is no number reads as 0 here and is left to the other
        // checks.
        return std::isnan(std::strtod(text.c_str(), nullptr)) ? "Value " + text + " is not a number"
                                                              : std::string();
    },
    "");

std::map<std::string, std::string> ProcessEnvironment() {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const std::size_t sign = text.find('=');
        // The first sign divides the entry, so "A=b=c" gives A the value "b=c". An entry without a
        // sign is left out.
        if (sign != std::string_view::npos) variables.emplace(text.substr(0, sign), text.substr(sign + 1));
    }
    return variables;
}

Json Summary(const playtest::Session& session) {
    const auto rounded = [](double value) { return std::round(value * 1e4) / 1e4; };
    const playtest::FrameTimes& frames = session.Frames();
    return {{"wins", session.Wins()},
            {"level", playtest::LevelNumber()},
            {"game_seconds", rounded(session.GameSeconds())},
            {"frames", frames.Count()},
            {"frame_ms_mean", rounded(frames.Mean())},
            {"frame_ms_p99", rounded(frames.Percentile(99))}};
}

bool Play(playtest::Session& session, const Options& options) {
    if (options.wins > 0) return session.PlayToWins(options.wins, options.MaxSeconds());
    // PlayUntil tests its condition before its own limit, and this is the same sum, so running out
    // of time counts as success here. A game that gives up or loads no level still returns false.
    const auto isOver = [&] { return session.GameSeconds() + playtest::kFrame / 2 >= options.MaxSeconds(); };
    return session.PlayUntil(isOver, options.MaxSeconds());
}

std::string WhyPlayStopped(const engine::Engine& engine, const playtest::Session& session) {
    if (engine.IsAborted()) return "the game gave up";
    if (!session.HasLoaded()) return "no level was loaded";
    return fmt::format("the time ran out on level {}", playtest::LevelNumber());
}

bool PlayWithScreenshots(playtest::Session& session, const Options& options) {
    std::filesystem::create_directories(options.screenshotsFolder);
    platform::OffscreenDisplay display;
    playtest::Photographer photographer(
        [&](const std::string& name) { display.SavePng(options.screenshotsFolder + "/" + name + ".png"); });
    // While a shot is pending the bot takes its finger off; otherwise it acts in the same frame.
    // The function refers to locals of this one, so the session must not step after the return.
    session.player = [&] { photographer.Watch() ? session.GetBot().LetGo() : session.GetBot().Act(); };
    return Play(session, options);
}

// A run of the game of its own, which leaves nothing but its saves.
Json LetMonkeyPlay(platform::HeadlessMachine& machine, engine::Application game, std::uint64_t seed,
                   double seconds) {
    // The monkey changes machine.display through a reference. The copy puts back the size for the
    // run that follows on the same machine.
    const engine::DisplayInfo display = machine.display;
    engine::Engine engine(machine, std::move(game));
    playtest::Session session(engine, seed);
    // Declared after the session, so it is destroyed first and can hand the session its former
    // player back. The inverted seed gives it another sequence than the bot's.
    playtest::Monkey monkey(engine, machine.display, session, ~seed);
    monkey.Play(seconds);
    machine.display = display;
    Json summary = Summary(session);
    summary["presses"] = monkey.Presses();
    return summary;
}

// Throws if the play fails, after printing the summary.
void Run(const Options& options) {
    platform::DiskFiles files;
    const std::vector<content::Level> levels = content::ReadLevels(options.levelsFolder, files);
    // Held for both runs, so the bot starts from the saves that the monkey left.
    const playtest::DataFolder folder(options.dataFolder);
    std::ofstream trace;
    if (!options.traceFile.empty()) trace.open(options.traceFile);
    // A stream that was not asked to open a file is still good, so this fires just when opening
    // failed.
    if (!trace) throw std::runtime_error("can't write " + options.traceFile);

    PatientHttp http;
    platform::HeadlessMachine machine;
    machine.files = &files;
    machine.http = &http;
    machine.dataFolder = folder.Path();
    machine.environment = ProcessEnvironment();
    machine.seed = options.seed;
    const bool takesScreenshots = !options.screenshotsFolder.empty();
    if (takesScreenshots) machine.display.size = kScreenshotSize;
    int exceptions = 0;
    // Counts over both runs. The log goes to stderr, which leaves stdout to the line of JSON.
    machine.logSink = [&exceptions](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Exception) ++exceptions;
        std::cerr << line + '\n';
    };

    Json monkey;
    if (options.monkeySeconds)
        monkey = LetMonkeyPlay(machine, content::MakeGame(levels), options.seed, *options.monkeySeconds);
    Json summary;
    std::string failure;
    {
        // The block ends the session and the engine before the exceptions are put into the
        // summary, so those logged while they shut down count too. Whatever asks the running game,
        // such as the level's number, has to stay inside.
        engine::Engine engine(machine, content::MakeGame(levels));
        playtest::Session session(engine, ~options.seed);
        if (trace.is_open()) session.trace = &trace;
        const bool succeeded =
            takesScreenshots ? PlayWithScreenshots(session, options) : Play(session, options);
        if (!succeeded) failure = WhyPlayStopped(engine, session);
        summary = Summary(session);
    }
    summary["exceptions"] = exceptions;
    if (options.monkeySeconds) {
        summary["monkey"] = monkey;
        // Exceptions alone fail the run if the monkey played, and are otherwise just reported. An
        // earlier reason is kept.
        if (failure.empty() && exceptions > 0) failure = "exceptions were logged";
    }
    // Flushing brings out write errors that buffering has hidden, such as a full disk.
    if (trace.is_open() && !trace.flush()) throw std::runtime_error("can't write " + options.traceFile);
    std::cout << summary << '\n';
    if (!failure.empty()) throw std::runtime_error(failure);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App arguments("Plays Emberline without a display, and prints a summary as a line of JSON.",
                       "playtest");
    try {
        Options options;
        arguments
            .add_option("--data-dir", options.dataFolder, "Keep the saves here, not in a temporary folder")
            ->type_name("DIR");
        arguments.add_option("--levels", options.levelsFolder, "Play the levels in this folder")
            ->type_name("DIR");
        arguments.add_option("--seed", options.seed, "Varies the game's randomness and the bot's choices")
            ->check(kSeed);
        arguments
            .add_option("--wins", options.wins, "Stop after this many levels; with 0, when the time is up")
            ->check(CLI::Range(0, 1000000));
        arguments.add_option("--max-seconds", options.maxSeconds, "Give up after this much simulated time")
            ->check(kNumber & CLI::Range(0.0, 1e9));
        arguments.add_option("--trace", options.traceFile, "Write what happens as lines of JSON")
            ->type_name("FILE");
        arguments
            .add_option("--screenshots", options.screenshotsFolder,
                        "Save pictures of the tutorial and of each level's start, middle and win here")
            ->type_name("DIR");
        const CLI::Option* monkey =
            arguments.add_flag("--monkey")
                ->description("First play at random for --max-seconds; then the bot must win from the saves");
        arguments.parse(argc, argv);
        // --max-seconds passes to the monkey and is emptied for the bot: with 60, the monkey plays
        // 60 seconds and the bot has 1200 for each win. Without it the monkey plays 600.
        if (*monkey) options.monkeySeconds = std::exchange(options.maxSeconds, {}).value_or(kMonkeySeconds);
        Run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too; exit prints the text and returns 0. This
        // has to come before the general handler, which would report it as a failure.
        return arguments.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
