// The manager's event senders, and the attribution that they report.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/machine/machine.h"
#include "services/kit/record_json.h"
#include "services/kit/vantrel_manager.h"
#include "services/kit/vantrel_platform_manager.h"
#include "services/kit/vantrel_remote_config.h"
#include "services/sdk/attribution_sdk.h"

using namespace engine;

namespace {

// The placement names carried by the last int_start and rew_start events that went through the
// short SendAdEvent. The two accessors below give out references to these fields, so one function
// serves both for reading and for assigning.
struct AdPlacements {
    std::string interstitial;
    std::string rewarded;
};

}  // namespace

std::string& VantralAdsCallBacks::InterstitialPlacement() {
    return RunState<AdPlacements>().interstitial;
}

std::string& VantralAdsCallBacks::RewardedPlacement() {
    return RunState<AdPlacements>().rewarded;
}

namespace VantrelSpace {
namespace {

// Level and stage kept here are the defaults for events sent without their own. The code in this
// file that changes these settings calls SaveSettings() afterwards; a new writer has to do the
// same.
VantrelSavedSettings& Saved() {
    return VantrelManager::State().vantrelSavedSettings;
}

// The doubled braces are fmt's escape for literal ones, and the format puts no quotes of its own
// round place because it goes through JsonQuoted. An amount of 50, a total of 200 and the place
// shop give {"amount":50,"total":200,"place":"shop"}.
void SendEconomyEvent(const char* eventName, int amount, int total, const std::string& place) {
    VantrelManager::SendEvent(
        eventName, fmt::format(R"({{"amount":{},"total":{},"place":{}}})", amount, total, JsonQuoted(place)));
}

// Reports one configured level to the attribution SDK. With adjust_level_end at 10 and a token
// set, completing level 10 tracks an event with the parameter level=10, while 9 and 11 track
// nothing. Nothing is remembered here, so completing level 10 again tracks it again.
void TrackLevelEnd(int level) {
    const VantrelGameSettings& settings = VantrelRemoteConfig::State().gameSettings;
    // The test for level <= 0 keeps a configured 0 from matching a level 0, and the one for the
    // token keeps an event without a token from being tracked.
    if (level <= 0 || level != settings.adjust_level_end || settings.adjust_level_end_token.empty()) return;
    Sdk::AttributionSdk().Track({settings.adjust_level_end_token, {{"level", std::to_string(level)}}});
}

// The routine belongs to the manager's instance, so there has to be one by now: with none, the
// routine is dropped without an error.
void StartOnKit(Routine routine) {
    if (const auto& instance = VantrelManager::State().instance) instance->StartRoutine(std::move(routine));
}

}  // namespace

// Fills in the level and stage of the last LevelStart and StageStart, for events that don't belong
// to a given level.
void VantrelManager::SendEvent(const std::string& eventName, const std::string& context) {
    SendEvent(eventName, Saved().level, Saved().stage, context);
}

void VantrelManager::SendEvent(const std::string& eventName, int level, int stage,
                               const std::string& context) {
    VantrelPlatformManager::SendEvent(eventName, level, stage, context);
}

// The frame rate travels in its own argument beside the JSON record, whose context stays empty
// here.
void VantrelManager::SendFPSEvent(const std::string& eventName, int level, int stage,
                                  const std::string& fps) {
    VantrelPlatformManager::SendEvent(eventName, level, stage, "", fps);
}

void VantrelManager::SendAdEvent(const std::string& eventName, const std::string& placement,
                                 const std::string& context, bool batchMode) {
    // Only the two start events replace a remembered placement; the other ad events leave it as it
    // is. The long overload below doesn't touch it either, so a start event sent straight through
    // that one isn't remembered.
    if (eventName == "int_start") VantralAdsCallBacks::InterstitialPlacement() = placement;
    if (eventName == "rew_start") VantralAdsCallBacks::RewardedPlacement() = placement;
    SendAdEvent(eventName, placement, "", "", 0, context, batchMode);
}

void VantrelManager::SendAdEvent(const std::string& eventName, const std::string& placement,
                                 const std::string& networkName, const std::string& networkPlacementID,
                                 double revenue, const std::string& context, bool batchMode) {
    // The empty string after context fills the fps parameter. Leaving it out would shift placement
    // and the arguments behind it by one, and the strings would still compile in the wrong places.
    VantrelPlatformManager::SendEvent(eventName, Saved().level, Saved().stage, context, "", placement,
                                      networkName, networkPlacementID, revenue, batchMode);
}

void VantrelManager::LogGameLoadTime() {
    // Reads the flag and sets it in one step, so a second call returns at once. The flag is set
    // even if the platform manager drops the event, so the kit has to be initialized before the
    // first call.
    if (std::exchange(State().isLoadTimeAlreadySent, true)) return;
    // Seven significant digits without trailing zeros: 12.3456789 becomes 12.34568, and 5.0
    // becomes 5.
    std::string seconds = fmt::format("{:.7G}", static_cast<float>(GetMachine().SecondsRunning()));
    // The number is sent as quoted text, so the JSON stays valid even with a comma: 3.25 goes out
    // as "3,25" behind the leading space that the format adds.
    std::ranges::replace(seconds, '.', GetMachine().Device().decimalSeparator);
    SendEvent("game_start",
              fmt::format(R"({{"load_time": " {}","session_nr": "{}"}})", seconds, State().gameStartCount));
}

// The event takes its level from the argument and 0 as its stage. Saving the level makes it the
// default for later events, while the saved stage stays that of the last StageStart.
void VantrelManager::LevelStart(int level, const std::string& context) {
    SendEvent("level_start", level, 0, context);
    Saved().level = level;
    SaveSettings();
    State()._level_started = true;
}

void VantrelManager::LevelComplete(int level, const std::string& context) {
    SendEvent("level_complete", level, 0, context);
    State()._level_started = false;
    // Goes to the attribution SDK directly, so it doesn't depend on the kit being initialized as
    // the event above does.
    TrackLevelEnd(level);
}

// Ends the level as LevelComplete does, but without the attribution event.
void VantrelManager::LevelFail(int level, const std::string& context) {
    SendEvent("level_fail", level, 0, context);
    State()._level_started = false;
}

// Saves the stage alone. The level passed in goes into this event only, and later events without a
// level of their own keep using the one from LevelStart.
void VantrelManager::StageStart(int level, int stage, const std::string& context) {
    SendEvent("stage_start", level, stage, context);
    Saved().stage = stage;
    SaveSettings();
    State()._stage_started = true;
}

// The saved stage isn't cleared, so events between two stages still carry the finished one.
void VantrelManager::StageComplete(int level, int stage, const std::string& context) {
    SendEvent("stage_complete", level, stage, context);
    State()._stage_started = false;
}

void VantrelManager::StageFail(int level, int stage, const std::string& context) {
    SendEvent("stage_fail", level, stage, context);
    State()._stage_started = false;
}

// The four economy senders differ in the event name alone. Amount and total go out as passed, with
// no check of their sign or of one against the other.
void VantrelManager::SoftIncome(int amount, int total, const std::string& place) {
    SendEconomyEvent("soft_income", amount, total, place);
}

void VantrelManager::SoftOutcome(int amount, int total, const std::string& place) {
    SendEconomyEvent("soft_outcome", amount, total, place);
}

void VantrelManager::HardIncome(int amount, int total, const std::string& place) {
    SendEconomyEvent("hard_income", amount, total, place);
}

void VantrelManager::HardOutcome(int amount, int total, const std::string& place) {
    SendEconomyEvent("hard_outcome", amount, total, place);
}

void VantrelManager::GetFcmTokenFromIos(const std::string& fcm_token) {
    // The token is kept before the event is sent, so it is there even if the event is dropped. The
    // event carries it as plain text, not as JSON.
    State().FCMTokenFromIos = fcm_token;
    SendEvent("fcm_token", fcm_token);
}

void VantrelManager::SendAttribution(const std::string& arttributtionSource,
                                     const std::string& attributionCampaign,
                                     const std::string& attributionCreative,
                                     const std::string& attributionTrackerToken,
                                     const std::string& attributionExternalDeviceId,
                                     const std::string& addGroup) {
    StartOnKit(SendAttributionRoutine(arttributtionSource, attributionCampaign, attributionCreative,
                                      attributionTrackerToken, attributionExternalDeviceId, addGroup));
}

// The strings are taken by value because the routine may outlive the call that started it;
// references to the caller's strings could dangle after the wait.
Routine VantrelManager::SendAttributionRoutine(std::string source, std::string campaign, std::string creative,
                                               std::string trackerToken, std::string externalDeviceId,
                                               std::string adGroup) {
    co_await UntilKitIsReady();
    VantrelSavedSettings& saved = Saved();
    // All six fields are replaced, even by empty strings, so nothing of an earlier attribution is
    // left.
    saved.source = std::move(source);
    saved.campaign = std::move(campaign);
    saved.creative = std::move(creative);
    saved.tracker = std::move(trackerToken);
    saved.externalDeviceId = std::move(externalDeviceId);
    saved.sourceAppId = std::move(adGroup);
    // Events read the copies in State(), not the saved settings. Without this step they would go
    // on reporting the previous attribution.
    AdoptSavedAttribution();
    SaveSettings();
}

void VantrelManager::SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                        const std::string& conversionData) {
    StartOnKit(SendConversionDataRoutine(conversionDataDictionary, conversionData));
}

Routine VantrelManager::SendConversionDataRoutine(std::map<std::string, std::string> dictionary,
                                                  std::string conversionData) {
    co_await UntilKitIsReady();
    // Sent before the new source is adopted, so this event still carries the old attribution. It
    // goes out even if the dictionary names no source.
    SendEvent("conversion_data", conversionData);
    // media_source wins if the key is there, even with an empty value; af_status is looked up only
    // without it. A dictionary with just af_status=Organic gives the source Organic, and one with
    // neither key changes nothing.
    const auto source = dictionary.find(dictionary.contains("media_source") ? "media_source" : "af_status");
    if (source == dictionary.end()) co_return;
    Saved().source = source->second;
    // Without a campaign in the dictionary the saved one stays, as do the creative, tracker and
    // other fields.
    if (dictionary.contains("campaign")) Saved().campaign = dictionary.at("campaign");
    AdoptSavedAttribution();
    SaveSettings();
}

void VantrelManager::AdoptSavedAttribution() {
    Shared& kit = State();
    kit.source = Saved().source;
    kit.campaign = Saved().campaign;
    kit.creative = Saved().creative;
    kit.tracker = Saved().tracker;
    kit.externalDeviceId = Saved().externalDeviceId;
    kit.sourceAppId = Saved().sourceAppId;
}

}  // namespace VantrelSpace
