// The real renderer, on frames from all through a level: its cover, the play and the win screen.

#include <chrono>

#include "bench/benchmarks.h"
#include "bench/game.h"
#include "engine/camera/camera.h"
#include "engine/render/draw_list.h"
#include "platform/desktop/offscreen_display.h"
#include "playtest/session.h"

using platform::OffscreenDisplay;

namespace bench {
namespace {

constexpr int kLow = 0, kHigh = 2;

// Plays the level, and calls `look` with the number of each frame. False if the bot didn't win.
bool Watch(const content::Level& level, int quality,
           const std::function<void(OffscreenDisplay&, std::size_t)>& look) {
    Machine machine;
    machine.FixQuality(quality);
    OffscreenDisplay display;
    engine::Engine engine = machine.Start({level});
    playtest::Session session(engine, machine.seed);
    session.player = [&, bot = session.player] {
        if (const std::size_t played = session.Frames().Count()) look(display, played - 1);
        bot();
    };
    return session.PlayToWins(1, kLongestLevelSeconds);
}

// The part of a frame's draw calls that varies most, found without drawing.
int MeshDrawCalls() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return 0;
    const engine::DrawList list(*camera);
    int calls = 0;
    for (const auto& batch : list.Batches()) calls += batch.castsShadows ? 2 : 1;
    return calls;
}

}  // namespace

// Drawing every frame would take an hour, so it draws a sample, and each frame that is the busiest so far.
void DrawCalls(benchmark::State& state, const content::Level& level) {
    constexpr std::size_t kInterval = 240;
    while (state.KeepRunning()) {
        int busiest = 0;
        int worst = 0;
        const auto count = [&](OffscreenDisplay& display, std::size_t frame) {
            const int meshCalls = MeshDrawCalls();
            if (meshCalls > busiest || frame % kInterval == 0) worst = std::max(worst, display.Draw());
            busiest = std::max(busiest, meshCalls);
        };
        if (!Watch(level, kHigh, count)) return state.SkipWithError("The bot didn't win");
        state.counters["worst"] = worst;
    }
}

void LowPreset(benchmark::State& state, const content::Level& level) {
    constexpr std::size_t kInterval = 30;
    while (state.KeepRunning()) {
        std::vector<float> milliseconds;
        const auto time = [&](OffscreenDisplay& display, std::size_t frame) {
            if (frame % kInterval != 0) return;
            // The very first picture also compiles the shaders and paints the sprites.
            if (frame == 0) display.Draw();
            const auto start = std::chrono::steady_clock::now();
            display.Draw();
            const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - start;
            milliseconds.push_back(taken.count());
        };
        if (!Watch(level, kLow, time)) return state.SkipWithError("The bot didn't win");
        state.counters["fps"] = 1000 / Mean(milliseconds);
        state.counters["p99_ms"] = Percentile(milliseconds, 99);
        state.counters["worst_ms"] = Percentile(milliseconds, 100);
    }
}

}  // namespace bench
