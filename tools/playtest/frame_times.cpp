/*
 * Sorts frame times into bins of logarithmic width, and reads percentiles back by counting through
 * the bins.
 */
#include "playtest/frame_times.h"

#include <algorithm>
#include <cmath>

namespace playtest {

void FrameTimes::Add(float milliseconds) {
    // For 1 ms, log(1000) / log(1.01) is 694.2, so it goes into bin 694, whose middle reads back
    // as about 1.003 ms.
    const double bin = std::floor(std::log(milliseconds / kQuickest) / std::log(kRatio));
    // The clamp also takes the minus infinity that a time of 0 gives.
    ++_bins[static_cast<std::size_t>(std::clamp(bin, 0.0, static_cast<double>(kBins - 1)))];
    _least = _count == 0 ? milliseconds : std::min(_least, milliseconds);
    _most = _count == 0 ? milliseconds : std::max(_most, milliseconds);
    _sum += milliseconds;
    ++_count;
}

double FrameTimes::Mean() const {
    return _count == 0 ? 0 : _sum / static_cast<double>(_count);
}

double FrameTimes::Percentile(int percent) const {
    if (_count == 0) return 0;
    // Counts from 0: of 200 frames, 99 percent is rank 198, and 100 percent is held to 199.
    const std::size_t rank = std::min(_count * static_cast<std::size_t>(percent) / 100, _count - 1);
    if (rank == _count - 1) return _most;
    std::size_t below = 0;
    std::size_t bin = 0;
    while (below + _bins[bin] <= rank) below += _bins[bin++];
    const double middle = kQuickest * std::pow(kRatio, static_cast<double>(bin) + 0.5);
    return std::clamp(middle, static_cast<double>(_least), static_cast<double>(_most));
}

}  // namespace playtest
