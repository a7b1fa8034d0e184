#pragma once

#include <string>
#include <vector>

#include "engine/time/routine.h"
#include "services/kit/config_records.h"

namespace VantrelSpace {

// The configuration in force: at first the cached or packed one, then the one that the service sends.
class VantrelRemoteConfig {
public:
    struct Shared {
        VantrelRemoteJSONConfig remoteJsonConfig;
        VantrelGameSettings gameSettings;
        VantrelGameInternals gameInternalSettings;
        VantrelAdsConfig adsConfig;
        VantrelAdsInternals adsInternalSettings;
        std::vector<VantrelAdsPlacments> adsPlacmentSettings;
        std::string version;  // only ever from the service
        bool debug = false;
        bool gdpr = false;
        bool initialized = false;  // the request has ended, well or not
    };

    static Shared& State();

    // The name of both the cache file and the packed text.
    static std::string ConfigName(const std::string& gameId, const std::string& version);

    static engine::Routine RemoteConfigRoutine();
    static void LoadLocalGameConfig(const std::string& gameId, const std::string& version);
    // Writes the cache.
    static void EmbedConfig(const std::string& jsonString, const std::string& gameId);

    static bool IsGdprEnabled() { return State().gameInternalSettings.gdpr_enabled; }
    static bool IsGdprForEurope() { return State().gdpr; }
    static bool IsNotUserConsentSet() { return IsGdprEnabled() && IsGdprForEurope(); }
};

}  // namespace VantrelSpace
