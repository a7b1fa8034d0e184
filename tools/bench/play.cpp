// The game without drawing.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <nlohmann/json.hpp>

#include "bench/benchmarks.h"
#include "bench/game.h"
#include "content/level/level_file.h"
#include "gameplay/map/grid_controller.h"
#include "platform/assets.h"
#include "playtest/level_view.h"
#include "playtest/session.h"

namespace bench {
namespace {

// In milliseconds, from the level's load to its win.
struct Times {
    std::vector<float> frames;
    std::vector<float> rebuilds;  // the frames in which the road was rebuilt
};

// Empty if the bot didn't win.
std::optional<Times> Play(const content::Level& level) {
    Machine machine;
    engine::Engine engine = machine.Start({level});
    playtest::Session session(engine, machine.seed);
    // The condition holds at once, so this returns as soon as the level has loaded. Only then is
    // there a grid controller to subscribe to.
    if (!session.PlayUntil([] { return true; }, kLongestLevelSeconds)) return std::nullopt;

    std::vector<std::size_t> rebuildFrames;
    // The size of the list is the index that the current frame's time will get: after 120 recorded
    // frames, a rebuild belongs to frame 120, counted from zero. Two updates in one frame list it
    // twice.
    playtest::LoadedLevel()->gridController->OnRoadUpdated.Add(
        &session, [&] { rebuildFrames.push_back(session.FrameMilliseconds().size()); });
    if (!session.PlayUntil([&] { return session.Wins() > 0; }, kLongestLevelSeconds)) return std::nullopt;

    Times times{session.FrameMilliseconds()};
    for (const std::size_t frame : rebuildFrames) times.rebuilds.push_back(times.frames[frame]);
    return times;
}

// A small play area in the middle of a square of wall. Half the side must be even, or the columns would
// shift.
content::Level WalledIn(std::size_t side) {
    // Nine rows of twelve symbols, so the side must be at least 12, or the subtractions below
    // would wrap around.
    const std::vector<std::string> area{"#####www####",  //
                                        "###ww...ww##",  //
                                        "##w.......w#",  //
                                        "##w.......w#",  //
                                        "##w.......w#",  //
                                        "##w.......w#",  //
                                        "##ww.....ww#",  //
                                        "####ww.ww###",  //
                                        "######w#####"};
    std::vector<std::string> rows(side, std::string(side, content::symbol::kLocked));
    for (std::size_t i = 0; i < area.size(); ++i) {
        // For a side of 20 the area starts at row (20 - 9) / 2 = 5 and column (20 - 12) / 2 = 4.
        // Each piece replaces as many symbols as it has, so the rows keep their length.
        rows[(side - area.size()) / 2 + i].replace((side - area[i].size()) / 2, area[i].size(), area[i]);
    }
    return content::ParseLevel("walled in", nlohmann::json{{"grid", "hex"}, {"map", rows}}.dump());
}

// True if the program ran and succeeded. What it prints is dropped.
bool RunQuietly(std::vector<std::string> command) {
    // These point into the strings of `command`, which is taken by value and outlives the spawn.
    // The list has to end with a null pointer.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // The first word must be a path, as posix_spawn doesn't search PATH. It returns its error
    // instead of setting errno.
    const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A status of zero means a normal exit with code 0; death by a signal gives another value.
    // There is a child to wait for only if the spawn succeeded.
    return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

void Frames(benchmark::State& state, const content::Level& level) {
    while (state.KeepRunning()) {
        const auto times = Play(level);
        if (!times) return state.SkipWithError("The bot didn't win");
        state.counters["mean_ms"] = Mean(times->frames);
        state.counters["p99_ms"] = Percentile(times->frames, 99);
        state.counters["worst_ms"] = Percentile(times->frames, 100);
    }
}

void LargeMap(benchmark::State& state) {
    while (state.KeepRunning()) {
        // The play area is the same in both, but 400 cells become 10,000. So the ratio tells what
        // the additional wall costs per frame.
        const auto small = Play(WalledIn(20));
        const auto large = Play(WalledIn(100));
        if (!small || !large) return state.SkipWithError("The bot didn't win");
        state.counters["mean_20_ms"] = Mean(small->frames);
        state.counters["mean_100_ms"] = Mean(large->frames);
        state.counters["ratio"] = Mean(large->frames) / Mean(small->frames);
        state.counters["rebuild_median_ms"] = Percentile(large->rebuilds, 50);
        state.counters["rebuild_first_ms"] = large->rebuilds.front();
        state.counters["rebuild_worst_ms"] = Percentile(large->rebuilds, 100);
    }
}

// The whole life of a process that stops as soon as the first level has loaded.
void StartUp(benchmark::State& state) {
    const std::string program = platform::AssetsFolder() + "/../playtest";
    while (state.KeepRunning()) {
        // The work happens in the child process, so this process's CPU time would miss it. That is
        // why the benchmark is registered with real time.
        if (!RunQuietly({program, "--wins", "0", "--max-seconds", "0"}))
            return state.SkipWithError("The playtest program failed");
    }
}

}  // namespace bench
