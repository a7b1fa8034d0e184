/*
 * These tests drive the kit's periodic work by simulated frames: frame rate pings, the new start
 * after an absence, and offline time. A scripted HTTP client stands in for the service and counts
 * the time requests. Tests change its answer between stretches of frames, and then look at the
 * events sent and the settings saved. The last test asks for the server time directly.
 */
#include "services/kit/vantrel_offline_manager.h"
#include "support/kit_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Offline tracking is what sends time requests on its own. Without this setting a run makes none,
// as the ping test checks.
constexpr const char* kTrackOffline = R"({"internals": {"offline_time_enabled": true}})";

class KitTimers : public KitTest {
protected:
    KitTimers() {
        machine.environment["EMBERLINE_SERVICE_URL"] = "https://service.test";
        // The answer is looked up at each request, so a test can change timeAnswer while the kit
        // runs. Paths other than the time request get a 404 and are not counted.
        machine.scriptedHttp.answer = [this](const HttpRequest& request) {
            if (!request.url.ends_with("/mobile/info")) return HttpResponse{.status = 404};
            ++timeRequests;
            return timeAnswer;
        };
    }

    void RunWithService(bool reachable, double seconds) {
        timeAnswer = reachable ? HttpResponse{.status = 200, .body = R"({"ts_int": 5})"}
                               : HttpResponse{.error = "Down"};
        RunFor(seconds);
    }

    // The whole absence passes as one long frame without focus, not as many short ones.
    void StayAwayFor(double seconds) {
        GetEngine().SetFocus(false);
        GetEngine().Step(seconds);
        GetEngine().SetFocus(true);
    }

    HttpResponse timeAnswer{.error = "Down"};
    int timeRequests = 0;
};

TEST_F(KitTimers, PingsComeEveryTwentySamplesAndWhenALevelStartsOrEnds) {
    StartReady();
    RunFor(2.5);
    Vantrel::LevelStart(4, "");
    RunFor(42);
    Vantrel::LevelComplete(4, "");
    RunFor(1);

    std::vector<std::pair<int, std::size_t>> levelsAndSamples;
    for (const SentEvent& ping : Sent("ping")) {
        // The fps field is a string that holds a JSON array, so it is parsed to count its samples.
        levelsAndSamples.emplace_back(ping.record["level"], nlohmann::json::parse(ping.fps).size());
    }
    // The 2.5 s before the level give two samples, sent under level 0 when level 4 starts.
    // LevelComplete sends the two left over after the full pings.
    EXPECT_THAT(levelsAndSamples,
                ElementsAre(std::pair(0, 2), std::pair(4, 19), std::pair(4, 20), std::pair(4, 2)));
    EXPECT_EQ(Sent("ping").at(0).fps, "[60,60]");
    EXPECT_EQ(timeRequests, 0);
}

TEST_F(KitTimers, ComingBackAfterTwoMinutesCountsAsANewStart) {
    StartReady();
    StayAwayFor(119);
    EXPECT_EQ(Sent("app_start").size(), 1u);
    // The limit is inclusive: 119 s away is no new start, 120 s is one, and the 30 s after it
    // don't add another.
    StayAwayFor(120);
    StayAwayFor(30);
    ASSERT_EQ(Sent("app_start").size(), 2u);
    EXPECT_EQ(ContextsOf("app_start").back(), "");
    EXPECT_EQ(
        std::ranges::count(Native().otherCalls.Items(), "Init", &Sdk::LocalNativeSide::OtherCall::method), 2);
}

TEST_F(KitTimers, OfflineTimeIsSummedInChunksKeptOverARestartAndReportedOnce) {
    StartReady(kTrackOffline);
    RunWithService(false, 25);
    // Of the 25 s offline only about 20 are saved, because time is written in whole chunks. The
    // unsaved rest is lost at the restart, so the report below says 20.
    EXPECT_NEAR(SavedSettings()["offlineTime"].get<double>(), 20, 0.5);

    StartReady(kTrackOffline);
    Vantrel::LevelStart(3, "");
    RunWithService(true, 5);
    EXPECT_THAT(ContextsOf("offline_time"), ElementsAre("20"));
    // The report carries level 0 even though level 3 has started. Once it is sent, the saved sum
    // goes back to zero.
    EXPECT_EQ(Sent("offline_time").at(0).record["level"], 0);
    EXPECT_EQ(SavedSettings()["offlineTime"], 0);

    // Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives 14.
    EXPECT_EQ(VantrelSpace::VantrelOfflineManager::AdjustTimeForAnalytics(12.5f), "12");
    EXPECT_EQ(VantrelSpace::VantrelOfflineManager::AdjustTimeForAnalytics(13.5f), "14");
}

TEST_F(KitTimers, ShortOutagesDoNotAddUpAcrossReachableTime) {
    StartReady(kTrackOffline);
    for (int i = 0; i < 2; ++i) {
        RunWithService(false, 6);
        RunWithService(true, 6);
    }
    EXPECT_THAT(Sent("offline_time"), IsEmpty());
}

TEST_F(KitTimers, TheGameGetsASecondOfFramesAfterAStalledTimeRequest) {
    StartReady(kTrackOffline);
    ASSERT_EQ(timeRequests, 1);
    // One frame of 3 s plays the part of a request that blocked the game. The long frame must not
    // count towards the wait: 0.9 s of frames later there is still no request, at 1.1 s there is.
    GetEngine().Step(3);
    RunFor(0.9);
    EXPECT_EQ(timeRequests, 1);
    RunFor(0.2);
    EXPECT_EQ(timeRequests, 2);
}

TEST_F(KitTimers, ServerTimeIsMinusOneForAnythingButAGoodAnswer) {
    StartReady();
    // A good body under status 500 is refused, and so is a number too large for an int, such as
    // 99999999999. Unknown members beside ts_int do no harm.
    const std::pair<HttpResponse, int> cases[] = {
        {{.status = 200, .body = R"({"ts_int": 1700000000, "other": 1})"}, 1700000000},
        {{.status = 500, .body = R"({"ts_int": 1})"}, -1},
        {{.status = 200, .body = "{}"}, -1},
        {{.status = 200, .body = R"({"ts_int": 99999999999})"}, -1},
        {{.status = 200, .body = "<html>"}, -1},
    };
    for (const auto& [answer, time] : cases) {
        timeAnswer = answer;
        EXPECT_EQ(Vantrel::GetServerTime(), time) << answer.body;
    }
}

}  // namespace
