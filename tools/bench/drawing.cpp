// The real renderer, on frames from all through a level: its cover, the play and the win screen.

#include <chrono>

#include "bench/benchmarks.h"
#include "bench/game.h"
#include "platform/desktop/offscreen_display.h"
#include "playtest/session.h"

namespace bench {
namespace {

constexpr int kLow = 0, kHigh = 2;

// Plays the level, and calls `draw` once in every so many frames. False if the bot didn't win.
bool Watch(const content::Level& level, int quality, std::size_t interval,
           const std::function<void(platform::OffscreenDisplay&)>& draw) {
    Machine machine;
    machine.FixQuality(quality);
    platform::OffscreenDisplay display;
    engine::Engine engine = machine.Start({level});
    playtest::Session session(engine, machine.seed);
    session.player = [&, bot = session.player] {
        if (session.FrameMilliseconds().size() % interval == 1) draw(display);
        bot();
    };
    return session.PlayToWins(1, kLongestLevelSeconds);
}

}  // namespace

void DrawCalls(benchmark::State& state, const content::Level& level) {
    constexpr std::size_t kInterval = 60;
    while (state.KeepRunning()) {
        std::vector<float> calls;
        const auto count = [&](auto& display) { calls.push_back(static_cast<float>(display.Draw())); };
        if (!Watch(level, kHigh, kInterval, count)) return state.SkipWithError("The bot didn't win");
        state.counters["mean"] = Mean(calls);
        state.counters["worst"] = Percentile(calls, 100);
    }
}

void LowPreset(benchmark::State& state, const content::Level& level) {
    constexpr std::size_t kInterval = 30;
    while (state.KeepRunning()) {
        std::vector<float> milliseconds;
        const auto time = [&](auto& display) {
            // The very first picture also compiles the shaders and paints the sprites.
            if (milliseconds.empty()) display.Draw();
            const auto start = std::chrono::steady_clock::now();
            display.Draw();
            const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - start;
            milliseconds.push_back(taken.count());
        };
        if (!Watch(level, kLow, kInterval, time)) return state.SkipWithError("The bot didn't win");
        state.counters["fps"] = 1000 / Mean(milliseconds);
        state.counters["p99_ms"] = Percentile(milliseconds, 99);
        state.counters["worst_ms"] = Percentile(milliseconds, 100);
    }
}

}  // namespace bench
