/*
 * Feeds frame times to the collector in unsorted order and compares its count, mean and
 * percentiles with those worked out from the full sorted list.
 */
#include "playtest/frame_times.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/core/random.h"

using playtest::FrameTimes;

namespace {

// Frames as a level gives them: mostly quick, some with a save, and one that waited for the disk.
std::vector<float> ALevelsFrames() {
    // The fixed seeds here and in the shuffle give the same frames in every run.
    engine::RandomSource random(3);
    std::vector<float> frames;
    for (int i = 0; i < 20000; ++i) frames.push_back(random.Range(0.01f, 0.06f));
    for (int i = 0; i < 400; ++i) frames.push_back(random.Range(0.2f, 4.0f));
    frames.push_back(180);
    std::ranges::shuffle(frames, std::mt19937(7));
    return frames;
}

TEST(FrameTimesTest, TheMeanIsExactAndEachPercentileIsWithinHalfAPercentOfTheSortedFrames) {
    EXPECT_EQ(FrameTimes().Mean(), 0);
    EXPECT_EQ(FrameTimes().Percentile(99), 0) << "without frames";

    const std::vector<float> cases[] = {ALevelsFrames(), {0.5f, 0.02f, 3}, {0.7f}};
    // Taken by value, because the samples are sorted below, after they were added.
    for (std::vector<float> samples : cases) {
        SCOPED_TRACE(samples.size());
        FrameTimes frames;
        for (const float sample : samples) frames.Add(sample);
        std::ranges::sort(samples);
        EXPECT_EQ(frames.Count(), samples.size());
        const double sum = std::reduce(samples.begin(), samples.end(), 0.0);
        EXPECT_NEAR(frames.Mean(), sum / static_cast<double>(samples.size()), 1e-9);
        for (const int percent : {0, 1, 50, 90, 98, 99, 100}) {
            // With three samples 50 percent gives 150 / 100 = 1, the middle one. 100 percent gives
            // 3, one past the end, and is held at 2.
            const double sorted = samples[std::min(samples.size() * percent / 100, samples.size() - 1)];
            EXPECT_NEAR(frames.Percentile(percent), sorted, sorted * 0.005) << percent;
        }
    }
}

}  // namespace
