/*
 * Declares the benchmarks, and sums up their samples.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "content/level/level.h"

// docs/performance.md has the targets. Where a benchmark plays a level, its figures are in the counters.
namespace bench {

void Pace(benchmark::State& state, const content::Level& level);
void Frames(benchmark::State& state, const content::Level& level);
void LargeMap(benchmark::State& state);
void StartUp(benchmark::State& state);
void ReadTiles(benchmark::State& state);
void WriteTiles(benchmark::State& state);
void DrawCalls(benchmark::State& state, const content::Level& level);
void LowPreset(benchmark::State& state, const content::Level& level);

// The 0.0 makes the sum a double. No samples give NaN.
inline double Mean(const std::vector<float>& samples) {
    return std::reduce(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

// Sorts its own copy. Of 200 samples, 99 picks index 198, and 100 is held to the last, 199.
// Without samples, at() throws.
inline double Percentile(std::vector<float> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at(std::min(samples.size() * percent / 100, samples.size() - 1));
}

}  // namespace bench
