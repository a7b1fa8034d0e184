/*
 * Registers the benchmarks by name and runs the ones the command line selects. Those that take a
 * level are registered once per shipped level and run a single iteration; the ones for tiles files
 * and start-up are timed by the wall clock.
 */
#include "bench/benchmarks.h"
#include "bench/game.h"

using namespace bench;

namespace {

template <class... Function>
auto* Add(const std::string& name, Function... function) {
    return benchmark::RegisterBenchmark(name.c_str(), function...)->Unit(benchmark::kMillisecond);
}

void AddForEachLevel(const std::string& name, void (*function)(benchmark::State&, const content::Level&)) {
    // Each benchmark gets its own copy of the level, since the list is gone by the time they run.
    for (const auto& level : ShippedLevels()) Add(name + "/" + level.name, function, level)->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    AddForEachLevel("Pace", Pace);
    AddForEachLevel("Frames", Frames);
    Add("LargeMap", LargeMap)->Iterations(1);
    Add("ReadTiles", ReadTiles)->UseRealTime();
    Add("WriteTiles", WriteTiles)->UseRealTime();
    Add("StartUp", StartUp)->UseRealTime();
    AddForEachLevel("DrawCalls", DrawCalls);
    AddForEachLevel("LowPreset", LowPreset);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
