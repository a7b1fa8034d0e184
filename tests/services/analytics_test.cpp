/*
 * Checks what the analytics helper passes on to the analytics SDK, to the kit and to the log, and
 * how the social SDK and the playtime counter act on a run. The SDKs are local ones that record
 * their calls and belong to the current run, so after StartReady a test looks at fresh records
 * while saved values remain.
 */
#include "engine/time/time.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/playtime_analytics.h"
#include "services/sdk/analytics_sdk.h"
#include "services/sdk/social_sdk.h"
#include "support/kit_test.h"

using namespace engine;
using Orvik::Analytics::PlaytimeAnalytics;
using Sdk::Progression;
using testing::ElementsAre;
using testing::Pair;

namespace {

class Analytics : public KitTest {
protected:
    Analytics() { StartReady(); }

    static Sdk::LocalAnalyticsSdk& TheSdk() { return RunState<Sdk::LocalAnalyticsSdk>(); }
    static Sdk::LocalSocialSdk& Social() { return RunState<Sdk::LocalSocialSdk>(); }
};

TEST_F(Analytics, OnlyAStartedLevelCanEnd) {
    AnalyticsHelper::CompleteLevel(1);
    AnalyticsHelper::StartLevel(3);
    AnalyticsHelper::StartLevel(3);
    AnalyticsHelper::CompleteLevel(3);
    // Level 3 has already been completed, so this adds no event.
    AnalyticsHelper::FailLevel();
    AnalyticsHelper::StartLevel(4);
    AnalyticsHelper::IncrementLevel();
    AnalyticsHelper::FailLevel();

    // The failure is named Level_2 although level 4 was started last, so its number isn't the one
    // given to StartLevel.
    EXPECT_THAT(
        TheSdk().progressionEvents.Items(),
        ElementsAre(Pair(Progression::Start, "Start_Level 3"), Pair(Progression::Start, "Start_Level 3"),
                    Pair(Progression::Complete, "Complete_Level 3"),
                    Pair(Progression::Start, "Start_Level 4"), Pair(Progression::Fail, "Level_2")));
    EXPECT_EQ(Sent("level_start").size(), 3u);
    EXPECT_EQ(Sent("level_complete").size(), 1u);
    // The failure goes to the analytics SDK alone, not to the kit.
    EXPECT_EQ(Sent("level_fail").size(), 0u);
    EXPECT_EQ(CountLogged("Analytics - CompleteLevel:"), 1);
}

TEST_F(Analytics, EachPurchaseCountsOnFromItsSeed) {
    // The seeds are the counts so far, and a purchase reports the next number: carriages go from 2
    // to 3 and then 4, merges from 10 to 11.
    AnalyticsHelper::SetUpgrades(2, 10, 20, 30);
    AnalyticsHelper::SetBaseLevel(40);
    AnalyticsHelper::BuyCarriage();
    AnalyticsHelper::MergeCarriage();
    AnalyticsHelper::SpeedUpgrade();
    AnalyticsHelper::CapacityUpgrade();
    AnalyticsHelper::BaseLevel();
    AnalyticsHelper::BuyCarriage();

    EXPECT_THAT(TheSdk().designEvents.Items(),
                ElementsAre(Pair("Buy_Carriage", 3), Pair("Merge_Carriage", 11), Pair("Speed_Upgrade", 21),
                            Pair("Capacity_Upgrade", 31), Pair("Base_Level", 41), Pair("Buy_Carriage", 4)));
    EXPECT_THAT(ContextsOf("buy_carriage"), ElementsAre("carriageAddNumber : 3", "carriageAddNumber : 4"));
    EXPECT_EQ(CountLogged("Analytics - BaseLevel:41"), 1);
}

TEST_F(Analytics, TheSocialSdkPausesTheGameWhileItHidesIt) {
    AnalyticsHelper::Init();
    EXPECT_EQ(Social().activations, 1);
    Social().changeVisibility(false);
    EXPECT_EQ(Time::Scale(), 0);
    Social().changeVisibility(true);
    EXPECT_EQ(Time::Scale(), 1);

    StartReady();
    // Set after StartReady, which brings a new SDK, and before Init, which uses it.
    Social().failsToInitialize = true;
    AnalyticsHelper::Init();
    EXPECT_EQ(Social().activations, 0);
    EXPECT_EQ(CountLogged("failed to initialise"), 1);
}

TEST_F(Analytics, PlaytimeCountsRealSecondsOverRunsForTenMinutes) {
    // Two seconds short of ten minutes. The time scale of 0 shows that the count goes by real
    // seconds, not by game time.
    PlaytimeAnalytics::SavePlaytime(598);
    AnalyticsHelper::Init();
    Time::SetScale(0);
    RunFor(1.5);

    StartReady();
    AnalyticsHelper::Init();
    RunFor(5);
    // The two runs last 6.5 seconds, which would lead from 598 past 604. The 601 shows that the
    // count ends once it is past 600.
    EXPECT_EQ(PlaytimeAnalytics::GetPlaytime(), 601);
    EXPECT_THAT(TheSdk().designEvents.Items(), ElementsAre(Pair("Playtime:10", std::nullopt)));

    StartReady();
    AnalyticsHelper::Init();
    // Ten minutes are already saved, so this run gets no counter at all.
    EXPECT_EQ(Scenes::Find<PlaytimeAnalytics>(), nullptr);
}

}  // namespace
