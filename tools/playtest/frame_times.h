#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace playtest {

// The times of any number of frames, in milliseconds, in a fixed amount of memory, for a sitting of hours has
// millions of frames. The mean is exact, and a percentile within half a percent.
class FrameTimes {
public:
    void Add(float milliseconds);

    std::size_t Count() const { return _count; }
    double Mean() const;
    // The time of the frame that would be at `percent` of them, sorted from the quickest; 0 without frames.
    double Percentile(int percent) const;

private:
    // Each bin spans a hundredth more than the one before, from a microsecond to several minutes.
    static constexpr double kQuickest = 1e-3;
    static constexpr double kRatio = 1.01;
    static constexpr std::size_t kBins = 2000;

    std::array<std::uint64_t, kBins> _bins{};
    std::size_t _count = 0;
    double _sum = 0;
    float _least = 0;
    float _most = 0;
};

}  // namespace playtest
