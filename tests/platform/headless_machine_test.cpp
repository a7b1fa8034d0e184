/*
 * Overfills the two histories of the headless machine and checks that the newest entries remain,
 * oldest first.
 */
#include "platform/headless/headless_machine.h"

#include <gmock/gmock.h>

using namespace engine;
using platform::HeadlessMachine;

namespace {

// The soak tests run one machine for hours, and it mustn't grow with them.
TEST(HeadlessMachineTest, KeepsOnlyTheLatestVibrationsAndOpenedPages) {
    constexpr std::size_t kKept = History<HapticPattern>::kCapacity;
    constexpr int kMany = 3 * kKept + 5;
    // Keeps the cast below within 0 to Plain.
    constexpr int kPatterns = static_cast<int>(HapticPattern::Plain) + 1;
    HeadlessMachine machine;
    for (int i = 0; i < kMany; ++i) {
        machine.Vibrate(static_cast<HapticPattern>(i % kPatterns));
        machine.OpenInBrowser("https://example.test/" + std::to_string(i));
    }
    ASSERT_EQ(machine.vibrations.Items().size(), kKept);
    ASSERT_EQ(machine.openedUrls.Items().size(), kKept);
    for (std::size_t k = 0; k < kKept; ++k) {
        // The number of the call that item k came from: of 3 * kKept + 5 calls the first 2 * kKept
        // + 5 are gone, so item 0 is call 2 * kKept + 5.
        const int i = kMany - static_cast<int>(kKept) + static_cast<int>(k);
        EXPECT_EQ(machine.vibrations.Items()[k], static_cast<HapticPattern>(i % kPatterns)) << k;
        EXPECT_EQ(machine.openedUrls.Items()[k], "https://example.test/" + std::to_string(i)) << k;
    }
}

}  // namespace
