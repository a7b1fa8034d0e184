/*
 * Brings the game's configuration into force in two passes. RemoteConfigRoutine first applies the
 * cached text, or the packed one if the cache has none, and then asks the service; a good answer
 * is applied on top and cached for later runs. Both passes go through Apply, which fills State()
 * and hands parts to the localization and the manager. A failed request leaves the local
 * configuration in force.
 */
#include "services/kit/vantrel_remote_config.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/machine/machine.h"
#include "services/kit/record_json.h"
#include "services/kit/service_request.h"
#include "services/kit/vantrel.h"
#include "services/kit/vantrel_manager.h"

using namespace engine;

namespace VantrelSpace {
namespace {

constexpr float kTimeout = 5;

// Where a text comes from; Apply takes over the version only from the service.
enum class Origin { Local, Service };

// Case and surrounding blanks don't matter, so " True " gives true. Anything else, such as "yes"
// or an empty text, throws.
bool ParseBooleanWord(const std::string& text) {
    const std::string word = AsciiLower(Trimmed(text));
    if (word != "true" && word != "false") throw std::runtime_error("gdpr is not True or False");
    return word == "true";
}

// If it throws, the steps before the failing one stay applied.
void Apply(const std::string& text, Origin origin) {
    auto& state = VantrelRemoteConfig::State();
    // Parsing comes first, so a text that can't be parsed throws before anything is replaced.
    state.remoteJsonConfig = FromJson<VantrelRemoteJSONConfig>(text);
    const VantrelRemoteJSONConfig& config = state.remoteJsonConfig;
    VantrelLocalization::Setup(config.localization);
    VantrelManager::State().remoteConfig = config.game_config;
    state.gameSettings = config.game_settings;
    state.gameInternalSettings = config.internals;
    state.adsConfig = config.ad_config;
    state.adsInternalSettings = config.ad_internals;
    state.adsPlacmentSettings = config.ads_placements;
    if (origin == Origin::Service) state.version = config.version;
    state.debug = config.debug;
    // A missing gdpr counts as false. A bad word throws only here, after the other settings are in
    // force.
    state.gdpr = config.gdpr && ParseBooleanWord(*config.gdpr);
}

std::string CachePath(const std::string& name) {
    return GetMachine().DataFolder() + "/" + name;
}

// A missing file and a failed read both give an empty text, which sends the caller on to the
// packed one.
std::string ReadCache(const std::string& name) {
    try {
        return GetMachine().Files().Read(CachePath(name)).value_or("");
    } catch (const std::exception& error) {
        Log::Error(std::string("LoadLocalGameConfig exception: ") + error.what());
        return "";
    }
}

std::string ReadPacked(const std::string& name) {
    const auto& texts = GetApplication().packedTexts;
    return texts.contains(name) ? texts.at(name) : "";
}

std::string RequestPath() {
    constexpr int kLeastRequestId = 100'000'000;
    constexpr int kRequestIdLimit = 900'000'000;
    const VantrelManager::Shared& kit = VantrelManager::State();
    // The inserted texts are escaped, since a & or / in one of them would otherwise change the
    // query or the path.
    return fmt::format("/mobile/configs/{}/{}?request_id={}&device_idfa={}&device_id={}",
                       UrlEscaped(VantrelConfig::gameId), UrlEscaped(GetApplication().version),
                       Random().Range(kLeastRequestId, kRequestIdLimit), UrlEscaped(kit.deviceIDFA),
                       UrlEscaped(kit.deviceId));
}

void TakeResponse(const HttpResponse& response) {
    if (!response.error.empty()) {
        Log::Info("Error: " + response.error);
        return;
    }
    // Any other status is passed over without a log entry, and the local configuration stays.
    if (response.status != kStatusOk) return;
    try {
        Apply(response.body, Origin::Service);
        // Caches only after Apply has succeeded, so a text that throws isn't loaded again at the
        // next start.
        VantrelRemoteConfig::EmbedConfig(response.body, VantrelConfig::gameId);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

}  // namespace

VantrelRemoteConfig::Shared& VantrelRemoteConfig::State() {
    return RunState<Shared>();
}

// The game g1 in version 1.2 gives GameConfig_g1_1.2. With the version in the name, an updated app
// doesn't pick up the cache of the one before.
std::string VantrelRemoteConfig::ConfigName(const std::string& gameId, const std::string& version) {
    return "GameConfig_" + gameId + "_" + version;
}

Routine VantrelRemoteConfig::RemoteConfigRoutine() {
    // Runs before the request, so there are settings to work with while the service is still to
    // answer.
    LoadLocalGameConfig(VantrelConfig::gameId, GetApplication().version);
    const auto call = RequestFromService(RequestPath(), kTimeout);
    while (!call->Poll()) co_await NextFrame();
    TakeResponse(*call->Poll());
    State().initialized = true;
}

void VantrelRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& version) {
    const std::string name = ConfigName(gameId, version);
    std::string text = ReadCache(name);
    if (text.empty()) text = ReadPacked(name);
    if (text.empty()) return;
    try {
        Apply(text, Origin::Local);
    } catch (const std::exception& error) {
        Log::Error(std::string("LoadLocalGameConfig Resources exception: ") + error.what());
    }
}

// Stores the text as received. A failed write is only logged, as the configuration in force
// doesn't depend on it.
void VantrelRemoteConfig::EmbedConfig(const std::string& jsonString, const std::string& gameId) {
    try {
        GetMachine().Files().Write(CachePath(ConfigName(gameId, GetApplication().version)), jsonString);
    } catch (const std::exception& error) {
        Log::Error(std::string("Save exception: ") + error.what());
    }
}

}  // namespace VantrelSpace
