// The headless game's resident memory over a long sitting.

#include <benchmark/benchmark.h>

#include <fstream>

#include "bench/game.h"
#include "playtest/session.h"

namespace {

// A line of the kernel's account of this process.
double Megabytes(const std::string& label) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != label) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void Memory(benchmark::State& state) {
    bench::Machine machine;
    engine::Engine engine = machine.Start(bench::ShippedLevels());
    // A session a level, because a session and the machine keep records that grow.
    const auto win = [&](int levels) {
        for (int i = 0; i < levels; ++i) {
            playtest::Session session(engine, machine.seed);
            if (!session.PlayToWins(1, bench::kLongestLevelSeconds)) return false;
            machine.vibrations = {};
        }
        return true;
    };
    while (state.KeepRunning()) {
        constexpr int kEarlyWins = 6, kLateWins = 60;
        const bool wonEarly = win(kEarlyWins);
        const double early = Megabytes("VmRSS:");
        if (!wonEarly || !win(kLateWins - kEarlyWins)) return state.SkipWithError("The bot didn't win");
        const double late = Megabytes("VmRSS:");
        state.counters["after_6_MB"] = early;
        state.counters["after_60_MB"] = late;
        state.counters["growth_percent"] = 100 * (late / early - 1);
        state.counters["peak_MB"] = Megabytes("VmHWM:");
    }
}

}  // namespace

BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
