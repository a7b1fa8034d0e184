/*
 * Follows attribution data from the SDK to the kit: when it is asked for, how it is mapped to the
 * saved settings, and that it is reported once. The poller works only in a run whose configuration
 * has an adjust_id. A test puts an answer into the local SDK, lets time pass, and reads the kit's
 * events and settings, which are kept for later runs.
 */
#include "engine/time/time.h"
#include "services/analytics/attribution_helper.h"
#include "services/kit/vantrel_manager.h"
#include "support/kit_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using VantrelSpace::VantrelManager;

namespace {

class Attribution : public KitTest {
protected:
    static Sdk::LocalAttributionSdk& TheSdk() { return RunState<Sdk::LocalAttributionSdk>(); }

    void StartPolling() { StartReady(R"({"game_settings": {"adjust_id": "app"}})"); }

    void RunWith(const Sdk::Attribution& attribution) {
        StartPolling();
        TheSdk().attribution = attribution;
        // Long enough for the polls at 5 and 10 seconds, so a poller that fails to stop would show
        // up as a second query.
        RunFor(12);
    }

    Sdk::Attribution found{.adid = "device",
                           .network = "net",
                           .adgroup = "group",
                           .campaign = "spring",
                           .creative = "video",
                           .trackerToken = "token"};
};

TEST_F(Attribution, IsPolledEverLessOftenAndOnlyWhenConfigured) {
    StartReady();
    // Past the 5 seconds at which a configured run polls first.
    RunFor(6);
    EXPECT_EQ(TheSdk().queries, 0);

    StartPolling();
    int polls = 0;
    // The gaps are 5, 5, 10, 15, 20, 25, 30 and 30 seconds: they grow by 5 and stay at 30. The 31
    // below is just above the longest.
    for (const int second : {5, 10, 20, 35, 55, 80, 110, 140}) {
        ASSERT_TRUE(RunUntil([&] { return TheSdk().queries > polls; }, 31));
        EXPECT_NEAR(Time::RealNow(), second, 0.1);
        ++polls;
    }
    TheSdk().attribution = found;
    RunFor(70);
    // The poll at 170 seconds finds the data. The 70 seconds last until about 210, so one at 200
    // would have made ten. The tryCount of 8 is the number of polls that found nothing.
    EXPECT_EQ(TheSdk().queries, 9);
    EXPECT_THAT(
        ContextsOf("conversion_data"),
        ElementsAre(
            R"({"adid":"device","network":"net","adgroup":"group","campaign":"spring",)"
            R"("creative":"video","clickLabel":"","trackerName":"","trackerToken":"token",)"
            R"("costType":"","costAmount":0.0,"costCurrency":"","fbInstallReferrer":"","tryCount":8})"));
}

TEST_F(Attribution, IsStoredForLaterRunsAndReportedOnce) {
    RunWith(found);
    RunWith(found);
    EXPECT_THAT(Sent("conversion_data"), IsEmpty());
    // The first event of the second run already carries the stored data: the network as source,
    // the adid as external device and the adgroup as source app.
    EXPECT_THAT(
        Native().events.Items().front().json,
        testing::HasSubstr(R"("source":"net","campaign":"spring","creative":"video","tracker":"token",)"
                           R"("external_device_id":"device","source_app_id":"group")"));
}

TEST_F(Attribution, AnInstallReferrerTakesPrecedenceAndABrokenOneStopsThePoller) {
    // This isn't complete JSON, so reading it throws. Nothing is reported, and the poll due at 10
    // seconds doesn't come.
    found.fbInstallReferrer = "{";
    RunWith(found);
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_EQ(TheSdk().queries, 1);
    EXPECT_THAT(Sent("conversion_data"), IsEmpty());
    EXPECT_TRUE(VantrelManager::CheckSource());

    found.fbInstallReferrer = R"({"fb_install_referrer_publisher_platform": "unknown",
        "fb_install_referrer_campaign_group_name": "g", "fb_install_referrer_adgroup_name": "a"})";
    RunWith(found);
    // The settings take the referrer's values, with fb_ put before its platform, while the
    // reported data still names the SDK's own network.
    EXPECT_EQ(SavedSettings()["source"], "fb_unknown");
    EXPECT_EQ(SavedSettings()["campaign"], "g");
    EXPECT_EQ(SavedSettings()["creative"], "a");
    EXPECT_EQ(nlohmann::json::parse(ContextsOf("conversion_data").at(0))["network"], "net");
}

TEST_F(Attribution, ConversionDataWaitsForTheKit) {
    // The kit isn't ready yet, so both reports must be held back and sent in order once it is.
    Start();
    VantrelManager::SendConversionData({{"af_status", "Organic"}, {"campaign", "c"}}, "first");
    VantrelManager::SendConversionData({{"campaign", "without a source"}}, "second");
    Step(2);
    EXPECT_THAT(ContextsOf("conversion_data"), ElementsAre("first", "second"));
    // The status became the source. The second report has none, so it leaves the source and the
    // campaign as they were.
    EXPECT_EQ(SavedSettings()["source"], "Organic");
    EXPECT_EQ(SavedSettings()["campaign"], "c");
}

TEST_F(Attribution, TheHelperStartsTheSdkWithAReceiverThatOutlivesTheScene) {
    Build([](Node& root) { root.Add<AttributionHelper>().androidAppToken = "mine"; });
    ASSERT_TRUE(TheSdk().startedWith);
    EXPECT_EQ(TheSdk().startedWith->appToken, "mine");
    // The receiver hangs below the persistent root, not in the scene that the helper was built
    // into.
    EXPECT_NE(Scenes::Persistent().root.Find(TheSdk().startedWith->receiverName), nullptr);
}

}  // namespace
