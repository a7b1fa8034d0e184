/*
 * These tests follow the remote configuration from JSON text to a running kit. The first ones
 * parse text alone. The next start the kit without a server, to see which local copy it takes and
 * how far a faulty one gets. The last ones fetch from an HTTPS server on this machine through the
 * desktop's curl client, so they run in real time and check the request, the cache and the log as
 * well.
 */
#include <thread>

#include "platform/desktop/curl_http.h"
#include "services/kit/record_json.h"
#include "services/kit/vantrel_remote_config.h"
#include "support/https_server.h"
#include "support/kit_test.h"

using namespace engine;
using namespace VantrelSpace;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(ConfigReader, ReadsWhatIsThereAndKeepsDefaultsForTheRest) {
    // The brackets in "unknown" stand inside a string, past an escaped quote, so they must not
    // count as nesting. A whole number written as 7.0 is accepted for an integer, and null is
    // accepted for a text.
    const auto config = FromJson<VantrelRemoteJSONConfig>(R"({
        "game_config": {"anything": [1, {}]}, "unknown": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"[",
        "game_settings": {"adjust_iap_tokens": ["a", "b"], "adjust_level_end": 7.0, "ga_key": null},
        "internals": {"banner_enabled": false},
        "ad_config": {"between_interstitial_array": [3, 4]},
        "ads_placements": [{"placement": "win"}]})");
    EXPECT_THAT(config.game_settings.adjust_iap_tokens, ElementsAre("a", "b"));
    EXPECT_EQ(config.game_settings.adjust_level_end, 7);
    // Absent members keep the defaults of their type, here -1 and, for rewarded_enabled, true.
    EXPECT_EQ(config.game_settings.firebase_level_end, -1);
    EXPECT_FALSE(config.internals.banner_enabled);
    EXPECT_TRUE(config.internals.rewarded_enabled);
    EXPECT_THAT(config.ad_config.between_interstitial_array, ElementsAre(3, 4));
    EXPECT_EQ(config.ads_placements.at(0).placement, "win");
}

TEST(ConfigReader, RejectsWhatIsNoConfiguration) {
    // A parser that recurses for each bracket could run out of stack on 100,000 levels, so depth
    // has to be limited before the text is built.
    const std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::string huge = R"({"localization": [{})";
    while (huge.size() < 100000) huge += ",{}";
    huge += "]}";
    // Unknown members are ignored, but not built without bound.
    std::string manyValues = R"({"unknown": [0)";
    while (manyValues.size() < 500'000) manyValues += ",0";
    manyValues += "]}";
    std::string manyKeys = "{";
    for (int key = 0; key <= 200'000; ++key) manyKeys += fmt::format("{}\"{}\":0", key ? "," : "", key);
    manyKeys += "}";
    const std::string longText = R"({"unknown": ")" + std::string(4097, 'x') + "\"}";
    const std::string large = std::string(1 << 20, ' ') + "{}";
    // The short texts each break one rule: a wrong type, text after the end, a fraction, or a
    // number out of range. 2147483648 is one more than an int holds, 1e999 overflows a double, and
    // \xff is no UTF-8. The long ones exceed a bound on depth, count, text length or total size.
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", "{", "{} {}", R"({"debug": 1})", R"({"version": 2})", R"({"internals": []})",
             R"({"localization": [1]})", R"({"ad_config": {"after_start": 2147483648}})",
             R"({"ad_config": {"after_start": 1.5}})", R"({"a": 1e999})", "{\"version\": \"\xff\"}", deep,
             huge, manyValues, manyKeys, longText, large}) {
        // The exception must be a runtime_error; another type fails the test. Only the first 60
        // bytes go into the message, as some texts are huge.
        EXPECT_THROW(FromJson<VantrelRemoteJSONConfig>(text), std::runtime_error) << text.substr(0, 60);
    }
}

using LocalConfig = KitTest;

TEST_F(LocalConfig, TheCacheOfThisVersionComesBeforeThePackedText) {
    const std::string cached = R"({"ad_config": {"after_start": 1}})";
    const std::string packed = R"({"ad_config": {"after_start": 2}})";
    // The version is part of the cache's name, so a file left by version 1.1 is not found and the
    // packed value 2 holds.
    machine.memoryFiles.contents["/data/" + VantrelRemoteConfig::ConfigName(VantrelConfig::gameId, "1.1")] =
        cached;
    StartReady(packed);
    EXPECT_EQ(VantrelRemoteConfig::State().adsConfig.after_start, 2);

    machine.memoryFiles.contents["/data/" + kConfigName] = cached;
    StartReady(packed);
    EXPECT_EQ(VantrelRemoteConfig::State().adsConfig.after_start, 1);
}

TEST_F(LocalConfig, GdprIsABooleanWordAndItsFailureKeepsTheEarlierSteps) {
    // Each case holds the raw JSON value, the expected flag and the number of errors logged.
    // Spaces and case around the word don't matter, and null counts as false without an error.
    const std::tuple<const char*, bool, int> cases[] = {{R"(" TRUE ")", true, 0},
                                                        {R"("False")", false, 0},
                                                        {"null", false, 0},
                                                        {R"("")", false, 1},
                                                        {R"("yes")", false, 1}};
    for (const auto& [word, gdpr, errors] : cases) {
        // The errors are counted for each case, so lines from the case before have to go.
        log.clear();
        StartReady(
            fmt::format(R"({{"debug": true, "internals": {{"gdpr_enabled": true}}, "gdpr": {}}})", word));
        EXPECT_EQ(VantrelRemoteConfig::IsNotUserConsentSet(), gdpr) << word;
        EXPECT_EQ(CountLogged("LoadLocalGameConfig Resources exception: "), errors) << word;
        // The debug flag is applied before gdpr is read, so a bad gdpr word doesn't undo it.
        EXPECT_TRUE(Vantrel::debug());
    }
}

// The kit against a real server, through the desktop's client.
class RemoteConfig : public KitTest {
protected:
    static constexpr const char* kToken = "top.secret.token";

    RemoteConfig() {
        // The address ends in a slash, yet the request expected below starts with a single one, so
        // the kit has to join the two without doubling it.
        machine.http = &http;
        machine.environment = {{"EMBERLINE_SERVICE_URL", server->Address() + "/"},
                               {"EMBERLINE_APP_TOKEN", kToken}};
    }
    // The engine uses http, which is destroyed before the base class gets to end the engine. It
    // must therefore end here, while client and server still exist.
    ~RemoteConfig() override { Quit(); }

    // The request's own time-out ends this wait.
    void StartAndWait() {
        Start();
        while (!Vantrel::initialized()) {
            Step();
            // The request runs in real time while the frames are simulated. The pause keeps this
            // loop from spinning through frames while it waits.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::optional<std::string> Cache() { return machine.memoryFiles.Read("/data/" + kConfigName); }

    // Optional, so that a test can take the server away between two runs.
    std::optional<HttpsServer> server{std::in_place};
    platform::CurlHttp http{HttpsServer::CertificateFile()};
};

TEST_F(RemoteConfig, IsFetchedAppliedAndCachedAndServesTheNextRunWithoutTheServer) {
    // The irregular spaces show that the cache keeps the answer byte for byte, not a rewritten
    // form of it.
    const std::string body = R"({ "version": "2.0",  "debug": true })";
    server->Serve("/mobile/configs", {.body = body, .delay = std::chrono::milliseconds(200)});
    server->Serve("/mobile/info", {.body = R"({"ts_int": 42})"});
    machine.device.uniqueId = "a b&c=d/é";
    StartAndWait();

    const HttpsServer::Request request = server->Requests().at(0);
    // The device id must be percent-encoded byte by byte, or its & and = would split the query.
    // The é is two bytes in UTF-8 and becomes %C3%A9. The request id has nine digits and starts
    // with 1 to 8.
    EXPECT_THAT(
        request.target,
        testing::MatchesRegex(fmt::format(
            R"(/mobile/configs/{}/1\.2\?request_id=[1-8][0-9]{{8}}&device_idfa={}&device_id=a%20b%26c%3Dd%2F%C3%A9)",
            VantrelConfig::gameId, Sdk::kNoAdvertisingId)));
    EXPECT_EQ(request.authorization, std::string("Bearer ") + kToken);
    EXPECT_TRUE(Vantrel::debug());
    // The first event already carries the fetched version, so it is sent after the configuration
    // is applied.
    EXPECT_EQ(Sent("app_start").at(0).record["app_ver"], "2.0");
    EXPECT_EQ(Cache(), body);
    EXPECT_EQ(Vantrel::GetServerTime(), 42);

    server.reset();
    StartAndWait();
    // The count covers both runs: none in the first, one for the server that is gone in the
    // second. The cached debug flag still applies, but the version is the application's 1.2 and
    // not the cached 2.0.
    EXPECT_EQ(CountLogged("Error: "), 1);
    EXPECT_TRUE(Vantrel::debug());
    EXPECT_EQ(Vantrel::appVersion(), "1.2");

    EXPECT_EQ(CountLogged(kToken), 0);
    for (const auto& [path, text] : machine.memoryFiles.contents)
        EXPECT_THAT(text, Not(HasSubstr(kToken))) << path;
}

TEST_F(RemoteConfig, ABadAnswerLeavesTheCacheAndLetsTheKitStart) {
    const std::string cached = R"({"debug": true})";
    machine.memoryFiles.contents["/data/" + kConfigName] = cached;
    // Each answer is paired with the text it must log once. A valid JSON body is still refused if
    // its gdpr word is bad, and the large one exceeds the limit by the two bytes of "{}".
    const std::pair<HttpsServer::Answer, std::string> cases[] = {
        {{.status = 403, .body = "{}"}, ""},
        {{.body = R"({"debug": fal)"}, "not valid JSON"},
        {{.body = R"({"debug": true, "gdpr": "yes"})"}, "gdpr"},
        {{.body = "{}" + std::string(platform::CurlHttp::kLargestAnswer, ' ')},
         "Error: The answer is too large"},
        {{.silent = true}, "Error: Timeout"},
    };
    for (const auto& [answer, logged] : cases) {
        log.clear();
        server->Serve("/", answer);
        StartAndWait();
        // An empty text is found in every line, so for the 403 this demands an empty log.
        EXPECT_EQ(CountLogged(logged), logged.empty() ? 0 : 1) << logged;
        EXPECT_TRUE(Vantrel::debug()) << logged;
        EXPECT_EQ(Cache(), cached) << logged;
    }
}

TEST_F(RemoteConfig, QuittingWhileTheRequestIsOpenEndsIt) {
    server->Serve("/", {.silent = true});
    packedConfig = R"({"internals": {"offline_time_enabled": true}})";
    Start();
    Step(3);
    ASSERT_FALSE(Vantrel::initialized());
    // The server is still holding its answer here. Quitting has to cancel the request, and the
    // cancelled request must not log an error.
    Quit();
    EXPECT_TRUE(log.empty());
}

}  // namespace
