/*
 * Covers the kit from its start to the events it sends: the settings file it reads and writes, the
 * record that goes with an event, and how both hold up against bad text, a full disk or an
 * unreadable identifier. Tests prepare the machine or its files, start a run, call the kit, and
 * read back events, settings and log. Settings outlive a run, so a second StartReady shows what
 * was really saved. Records are compared as text where the order of the keys matters.
 */
#include "engine/core/guarded.h"
#include "engine/core/text.h"
#include "platform/disk_files.h"
#include "services/kit/vantrel_manager.h"
#include "services/sdk/attribution_sdk.h"
#include "support/kit_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using VantrelSpace::VantrelManager;

namespace {

using KitEvents = KitTest;

TEST_F(KitEvents, WithoutAServiceTheKitIsReadyInOneFrameAndSendsNothingBefore) {
    // With no service address a request has no place to go, so one that is made at all fails the
    // test.
    machine.scriptedHttp.answer = [](const HttpRequest&) {
        ADD_FAILURE() << "A request left the machine";
        return HttpResponse{};
    };
    machine.environment["EMBERLINE_SERVICE_URL"] = "";
    machine.secondsOutsideFrames = 2;
    Start();
    machine.secondsOutsideFrames += 0.5;
    Vantrel::SendEvent("early", "");
    Vantrel::Init();
    Step();

    ASSERT_TRUE(Vantrel::initialized());
    // Only app_start is there: the event sent before the kit was ready is dropped, not kept for
    // later.
    EXPECT_EQ(Native().events.Items().size(), 1u);
    // The 516 ms are the half second added after the start and 16 ms for the one frame. The 2
    // seconds from before the start don't count.
    EXPECT_THAT(ContextsOf("app_start"), ElementsAre("11-01-2023; Load time: 516ms"));
    EXPECT_EQ(CountLogged("exception"), 0) << "The game's packed configuration must be readable";
    EXPECT_EQ(machine.memoryFiles.contents[kSettingsPath],
              R"({"deviceId":"headless-device","source":"","campaign":"","creative":"","tracker":"",)"
              R"("externalDeviceId":"","sourceAppId":"","offlineTime":0.0,"level":0,"stage":0,)"
              R"("trackingPopupShown":false,"registeredSKAD":false})");
}

TEST_F(KitEvents, AnEventCarriesItsNineteenKeysInOrder) {
    machine.memoryFiles.contents[kSettingsPath] =
        R"({"deviceId":"d","source":"s","campaign":"c","creative":"r","tracker":"t","externalDeviceId":"x",
            "sourceAppId":"a","level":4,"stage":2})";
    Start([] { Native().idfa = "i"; });
    Step();
    VantrelManager::SendAdEvent("ad", "p", "n", "id", -0.5, "ctx", false);

    EXPECT_EQ(
        Native().events.Items().back().json,
        R"({"level":4,"stage":2,"context":"ctx","app_ver":"1.2","device":"Headless","device_id":"d",)"
        R"("device_idfa":"i","device_os":"None","source":"s","campaign":"c","creative":"r","tracker":"t",)"
        R"("external_device_id":"x","source_app_id":"a","placement":"p","ad_network":"n",)"
        R"("network_placement_id":"id","revenue":-0.5,"batch_mode":false})");

    // A revenue of -1 is sent as 0, while the -0.5 above goes through unchanged.
    VantrelManager::SendAdEvent("ad", "p", "n", "id", -1, "", true);
    EXPECT_EQ(Sent("ad").back().record["revenue"], 0);
    // The start of a rewarded ad sets the rewarded placement and leaves the interstitial one
    // empty.
    VantrelManager::SendAdEvent("rew_start", "shop", "", true);
    EXPECT_EQ(VantralAdsCallBacks::RewardedPlacement(), "shop");
    EXPECT_EQ(VantralAdsCallBacks::InterstitialPlacement(), "");
}

TEST_F(KitEvents, LevelsAndStagesAreSavedAndReportedWithLaterEvents) {
    StartReady(R"({"game_settings": {"adjust_level_end": 7, "adjust_level_end_token": "end"}})");
    Vantrel::StageStart(9, 2, "");
    Vantrel::LevelStart(3, "");
    // The event of a level start has stage 0, yet the stage 2 set above stays saved: the next
    // run's app_start carries it.
    EXPECT_EQ(Sent("level_start").at(0).record["stage"], 0);
    Vantrel::LevelComplete(3, "");
    Vantrel::LevelFail(7, "");
    Vantrel::LevelComplete(7, "");
    // Only completing the configured level 7 sends the token. Completing level 3 and failing level
    // 7 don't.
    EXPECT_THAT(RunState<Sdk::LocalAttributionSdk>().events.Items(),
                ElementsAre(Sdk::AttributionEvent{"end", {{"level", "7"}}}));

    StartReady();
    // The level of the last LevelStart. Failing or completing level 7 didn't change it.
    EXPECT_EQ(Sent("app_start").at(0).record["level"], 3);
    EXPECT_EQ(Sent("app_start").at(0).record["stage"], 2);
}

TEST_F(KitEvents, ContextsStayValidJsonWhateverTheyHold) {
    machine.device.model = "Bad \xff model";
    machine.device.decimalSeparator = ',';
    StartReady();
    Vantrel::SoftIncome(5, -7, "shop");
    // The quotes try to end the text and add a second total, and the last byte begins a character
    // that never ends. The quotes must come out escaped and the byte as the replacement character.
    Vantrel::SoftIncome(1, 2, "a\",\"total\":9,\"b\\\xc3");
    EXPECT_THAT(ContextsOf("soft_income"),
                ElementsAre(R"({"amount":5,"total":-7,"place":"shop"})",
                            R"({"amount":1,"total":2,"place":"a\",\"total\":9,\"b\\�"})"));

    Step(79);
    machine.secondsOutsideFrames = 2;
    Vantrel::LogGameLoadTime();
    Vantrel::LogGameLoadTime();
    // The 2 seconds outside the frames and 1.333333 within them, written with the device's decimal
    // comma. The second call adds no event.
    EXPECT_THAT(ContextsOf("game_start"), ElementsAre(R"({"load_time": " 3,333333","session_nr": "0"})"));
}

TEST_F(KitEvents, AnInvalidSettingsFileIsReplaced) {
    std::string manyKeys = "{";
    for (int key = 0; key <= 200'000; ++key) manyKeys += fmt::format("\"{}\":0,", key);
    manyKeys += R"("deviceId":"old"})";
    // In turn: JSON that breaks off, an array instead of an object, a text where a number belongs,
    // a number that is too large, a text one byte above the 4096 that the next test accepts, and
    // an object with over 200,000 keys.
    for (const std::string& text :
         {std::string("{\"level\":"), std::string("[]"), std::string(R"({"deviceId":"old","level":"three"})"),
          std::string(R"({"offlineTime":1e99})"), R"({"deviceId":")" + std::string(4097, 'x') + "\"}",
          manyKeys}) {
        log.clear();
        machine.memoryFiles.contents[kSettingsPath] = text;
        StartReady();
        EXPECT_EQ(CountLogged("Vantrel save file was invalid!"), 1) << text.substr(0, 40);
        // The old identifier must be gone even where it could be read, because a file is refused
        // as a whole.
        EXPECT_EQ(SavedSettings()["deviceId"], "headless-device");
    }
}

// Every byte of every text escaped, and still far below the read bound.
TEST_F(KitEvents, SettingsAtTheBoundsAreWrittenAsTheyAreReadAgain) {
    // Seven texts of 4096 bytes, where a byte takes the six characters of its escape: 24,576 for a
    // text and 172,032 for all.
    std::string settings = "{";
    for (const char* key :
         {"deviceId", "source", "campaign", "creative", "tracker", "externalDeviceId", "sourceAppId"})
        settings +=
            fmt::format("\"{}\":\"{}\",", key, ReplaceAll(std::string(4096, '\x01'), "\x01", "\\u0001"));
    machine.memoryFiles.contents[kSettingsPath] = settings + R"("level":4})";
    // The first start reads the text made here, the second the file that the kit wrote itself.
    for (int start = 0; start < 2; ++start) {
        log.clear();
        StartReady();
        Vantrel::LevelStart(5 + start, "");
        EXPECT_EQ(CountLogged("Vantrel save file was invalid!"), 0);
        EXPECT_EQ(SavedSettings()["level"], 5 + start);
        EXPECT_EQ(SavedSettings()["tracker"], std::string(4096, '\x01'));
    }
    EXPECT_LT(std::ssize(machine.memoryFiles.contents[kSettingsPath]), platform::DiskFiles::kLargestFile);
}

TEST_F(KitEvents, AFullDiskIsLoggedAndTheRunGoesOn) {
    machine.memoryFiles.full = true;
    StartReady();
    for (int level = 1; level <= 3; ++level) Vantrel::LevelStart(level, "");
    Vantrel::SendEvent("later", "");
    EXPECT_EQ(CountLogged("Setting save exception: "), 4);  // the first start and each level
    // The level is kept in memory, so later events have it although no save succeeded.
    EXPECT_EQ(Sent("later").at(0).record["level"], 3);
}

TEST_F(KitEvents, AnAdvertisingIdentifierThatNeverComesOrCannotBeReadIsAllZeros) {
    Start([] {
        // The check is on, but the identifier can't be read as one. The kit waits 5 seconds for
        // it: at 4.9 it isn't ready, at 5.1 it is.
        Native().checkIdfa = true;
        Native().idfa = "unfinished";
    });
    RunFor(4.9);
    EXPECT_FALSE(Vantrel::initialized());
    RunFor(0.2);
    EXPECT_EQ(Sent("app_start").at(0).record["device_idfa"], Sdk::kNoAdvertisingId);

    // Without these two values nothing is waited for, and one frame is enough. Each missing value
    // is logged once.
    Start([] {
        Native().checkIdfa.reset();
        Native().idfa.reset();
    });
    Step();
    EXPECT_EQ(Sent("app_start").at(0).record["device_idfa"], Sdk::kNoAdvertisingId);
    EXPECT_EQ(CountLogged("has no member"), 2);
}

TEST_F(KitEvents, ExceptionsAreReportedAtMostEveryFiveSeconds) {
    StartReady();
    double now = 0;
    // Those at 2 and 4 fall into the first five seconds. The one at 6 is sent, the one at 9 comes
    // only 3 seconds later, and the one at 11.5 is 5.5 after the last sent.
    for (const double time : {2.0, 4.0, 6.0, 9.0, 11.5}) {
        // std::exchange returns the time before and stores the new one, so the run goes on by the
        // difference.
        RunFor(time - std::exchange(now, time));
        Log::Error("An error is no exception");
        Guarded("test", [time] { throw std::runtime_error(fmt::format("at {}", time)); });
    }
    EXPECT_THAT(ContextsOf("unity_exception"),
                ElementsAre(R"({"scene":"","exception":"at 6","stackTrace":"test"})",
                            R"({"scene":"","exception":"at 11.5","stackTrace":"test"})"));
    TakeExceptions();
}

TEST_F(KitEvents, TheStandInKeepsOnlyTheLatestEvents) {
    StartReady();
    for (int i = 0; i < 1000; ++i) Vantrel::SendEvent("count", std::to_string(i));
    // The first event of the run has been pushed out by the later ones.
    EXPECT_THAT(Sent("app_start"), IsEmpty());
    EXPECT_EQ(ContextsOf("count").back(), "999");
}

}  // namespace
