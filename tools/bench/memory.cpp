// The headless game's peak resident memory over a long sitting, played by one session as playtest does.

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
    constexpr int kWins = 60, kLongWins = 300;
    bench::Machine machine;
    engine::Engine engine = machine.Start(bench::ShippedLevels());
    playtest::Session session(engine, machine.seed);
    while (state.KeepRunning()) {
        if (!session.PlayToWins(kWins, kWins * bench::kLongestLevelSeconds))
            return state.SkipWithError("The bot didn't win");
        const double peak = Megabytes("VmHWM:");
        if (!session.PlayToWins(kLongWins, kLongWins * bench::kLongestLevelSeconds))
            return state.SkipWithError("The bot didn't win");
        const double longPeak = Megabytes("VmHWM:");
        state.counters["peak_60_MB"] = peak;
        state.counters["peak_300_MB"] = longPeak;
        state.counters["growth_percent"] = 100 * (longPeak / peak - 1);
    }
}

}  // namespace

BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
