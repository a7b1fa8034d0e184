// How a level plays for the bot. All of it is simulated time, so the figures are the same on any machine.

#include <nlohmann/json.hpp>
#include <sstream>

#include "bench/benchmarks.h"
#include "bench/game.h"
#include "content/game.h"
#include "frame/save/save_format.h"
#include "playtest/session.h"

namespace bench {
namespace {

constexpr std::uint64_t kSeeds = 5;

// Seconds from the level's load to its win, over two runs of the game if the first ends at `quitAt`. Empty if
// the bot didn't win.
std::optional<double> TimeToWin(const content::Level& level, std::uint64_t seed, double quitAt,
                                std::ostream* trace = nullptr) {
    static const std::string kTutorialLevel = ShippedLevels().front().name;
    platform::HeadlessMachine machine;
    machine.seed = seed;
    machine.logSink = [](engine::LogType, const std::string&) {};
    const SaveLoadSystem::SaveData save{.Progress = {.TutorialCompleted = level.name != kTutorialLevel}};
    machine.Files().Write(machine.dataFolder + "/Save.dat", SaveLoadSystem::Encode(save));

    double seconds = 0;
    for (const double limit : {quitAt, kLongestLevelSeconds}) {
        engine::Engine engine(machine, content::MakeGame({level}));
        playtest::Session session(engine, seed);
        session.trace = trace;
        const bool isWon = session.PlayUntil([&] { return session.Wins() > 0; }, limit);
        seconds += session.GameSeconds();
        if (isWon) return seconds;
    }
    return std::nullopt;
}

// For a resource to fall, the first one included. Coins and zombies go at a touch, so they don't count.
float LongestWait(const content::Level& level, std::istream& trace) {
    float longest = 0;
    float last = 0;
    for (std::string line; std::getline(trace, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] != "road" || event["freed"].is_null()) continue;
        const content::Level::Place place(event["freed"][0].get<int>(), event["freed"][1].get<int>());
        if (content::ResourceKindOf(level.SymbolAt(place))->stages == 0) continue;
        const float now = event["seconds"];
        longest = std::max(longest, now - std::exchange(last, now));
    }
    return longest;
}

}  // namespace

// Medians over the seeds. A seed's cost of a quit is the worst of four moments.
void Pace(benchmark::State& state, const content::Level& level) {
    while (state.KeepRunning()) {
        std::vector<float> lengths, waits, quitCosts;
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            std::stringstream trace;
            const auto length = TimeToWin(level, seed, kLongestLevelSeconds, &trace);
            if (!length) return state.SkipWithError("The bot didn't win");
            double slowest = *length;
            for (const double share : {0.3, 0.5, 0.7, 0.9}) {
                const auto interrupted = TimeToWin(level, seed, share * *length);
                if (!interrupted) return state.SkipWithError("The bot didn't win after a quit");
                slowest = std::max(slowest, *interrupted);
            }
            lengths.push_back(static_cast<float>(*length));
            waits.push_back(LongestWait(level, trace));
            quitCosts.push_back(static_cast<float>(slowest - *length));
        }
        state.counters["win_s"] = Percentile(lengths, 50);
        state.counters["longest_wait_s"] = Percentile(waits, 50);
        state.counters["quit_cost_s"] = Percentile(quitCosts, 50);
    }
}

}  // namespace bench
