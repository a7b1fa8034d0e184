/*
 * Sends level and purchase events to the analytics SDK and, except for a failed level, to the kit
 * as well, with a log line for each. The counters have to be seeded from the saved game before the
 * first purchase, or their numbers start again from zero. A flag in the same state gives each
 * started level at most one ending. The level index is separate from that state and lives in the
 * preferences.
 */
#include "services/analytics/analytics_helper.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/machine/preferences.h"
#include "frame/helpers/extensions.h"
#include "services/analytics/playtime_analytics.h"
#include "services/analytics/social_sdk_helper.h"
#include "services/kit/vantrel.h"
#include "services/sdk/analytics_sdk.h"

using namespace engine;

namespace {

constexpr const char* kLevelKey = "AH_GA_Level";

// One counted kind of event, and what each receiver calls it.
struct Counter {
    const char* designEvent;
    const char* kitEvent;
    const char* kitContext;
    const char* logName;
    int value = 0;
};

struct Counters {
    // Set by StartLevel and cleared by whichever of CompleteLevel and FailLevel comes first.
    bool levelWasStarted = false;
    Counter carriageAddNumber{"Buy_Carriage", "buy_carriage", "carriageAddNumber", "BuyCarriage"};
    Counter carriageMergeNumber{"Merge_Carriage", "merge_carriage", "carriageMergeNumber", "MergeCarriage"};
    Counter speedUpgradeNumber{"Speed_Upgrade", "speed_upgrade", "speedUpgradeNumber", "SpeedUpgrade"};
    Counter capacityUpgradeNumber{"Capacity_Upgrade", "capacity_upgrade", "capacityUpgradeNumber",
                                  "CapacityUpgrade"};
    Counter baseLevelNumber{"Base_Level", "base_level", "baseLevelNumber", "BaseLevel"};
};

Counters& State() {
    return RunState<Counters>();
}

// With a seeded value of 4, BuyCarriage raises it to 5 and sends Buy_Carriage with 5, the kit text
// "carriageAddNumber : 5" and the log line "Analytics - BuyCarriage:5".
void Count(Counter& counter) {
    counter.value = Extensions::SaturatingAdd(counter.value, 1);  // it starts from a saved value
    // A float holds whole numbers exactly up to 16,777,216; beyond that this report is rounded,
    // while the two texts keep the exact count.
    Sdk::Analytics().ReportDesign(counter.designEvent, static_cast<float>(counter.value));
    Vantrel::SendEvent(counter.kitEvent, fmt::format("{} : {}", counter.kitContext, counter.value));
    AnalyticsHelper::LogMessage(fmt::format("Analytics - {}:{}", counter.logName, counter.value));
}

}  // namespace

void AnalyticsHelper::Init() {
    Sdk::Analytics().Initialize();
    Orvik::Analytics::SocialSdkHelper::Initialize();
    Orvik::Analytics::PlaytimeAnalytics::Initialize();
    LogMessage("Analytics - Init");
}

// Only overwrites the values and reports nothing, so loading a game doesn't count as buying.
void AnalyticsHelper::SetUpgrades(int addNumber, int mergeNumber, int speedNumber, int capacityNumber) {
    State().carriageAddNumber.value = addNumber;
    State().carriageMergeNumber.value = mergeNumber;
    State().speedUpgradeNumber.value = speedNumber;
    State().capacityUpgradeNumber.value = capacityNumber;
}

void AnalyticsHelper::SetBaseLevel(int baseLevel) {
    State().baseLevelNumber.value = baseLevel;
}

void AnalyticsHelper::StartLevel(int level) {
    State().levelWasStarted = true;
    Sdk::Analytics().ReportProgression(Sdk::Progression::Start, fmt::format("Start_Level {}", level));
    Vantrel::LevelStart(level, "");
    LogMessage(fmt::format("Analytics - StartLevel:{}", level));
}

void AnalyticsHelper::CompleteLevel(int level) {
    // The exchange reads and clears the flag in one step, so a second completion, or a failure
    // after it, reports nothing until the next StartLevel.
    if (!std::exchange(State().levelWasStarted, false)) return;
    Sdk::Analytics().ReportProgression(Sdk::Progression::Complete, fmt::format("Complete_Level {}", level));
    Vantrel::LevelComplete(level, "");
    LogMessage(fmt::format("Analytics - CompleteLevel:{}", level));
}

void AnalyticsHelper::FailLevel() {
    if (!std::exchange(State().levelWasStarted, false)) return;
    // The level given to StartLevel isn't kept, so the name comes from the saved index, which
    // IncrementLevel moves on.
    Sdk::Analytics().ReportProgression(Sdk::Progression::Fail, GetCurrentLevelName());
    LogMessage(fmt::format("Analytics - FailLevel:{}", GetCurrentLevelIndex()));
}

void AnalyticsHelper::BuyCarriage() {
    Count(State().carriageAddNumber);
}

void AnalyticsHelper::MergeCarriage() {
    Count(State().carriageMergeNumber);
}

void AnalyticsHelper::SpeedUpgrade() {
    Count(State().speedUpgradeNumber);
}

void AnalyticsHelper::CapacityUpgrade() {
    Count(State().capacityUpgradeNumber);
}

void AnalyticsHelper::BaseLevel() {
    Count(State().baseLevelNumber);
}

void AnalyticsHelper::IncrementLevel() {
    Preferences::SetInt(kLevelKey, Extensions::SaturatingAdd(GetCurrentLevelIndex(), 1));
    Preferences::Save();
}

int AnalyticsHelper::GetCurrentLevelIndex() {
    // The index is 1 when nothing is saved, so the first IncrementLevel stores 2.
    return Preferences::GetInt(kLevelKey, 1);
}

std::string AnalyticsHelper::GetCurrentLevelName() {
    return fmt::format("Level_{}", GetCurrentLevelIndex());
}

void AnalyticsHelper::LogMessage(const std::string& message) {
    Log::Info(message);
}
