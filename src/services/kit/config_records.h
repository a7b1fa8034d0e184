#pragma once

#include <optional>
#include <string>
#include <vector>

// The game configuration as the publisher's service hands it out. A member's name is its key in JSON.

// The game's own section, which this game doesn't use.
struct RemoteGameConfig {};

namespace VantrelSpace {

struct VantrelGameSettings {
    std::string facebook_id;
    std::string facebook_name;
    std::string facebook_client_token;
    std::string ga_key;
    std::string ga_secret;
    std::string admob_id;
    std::string adjust_id;  // the attribution poller runs unless this is empty
    std::string adjust_level_end_token;
    int adjust_level_end = -1;  // completing this level is tracked with that token
    int firebase_level_end = -1;
    std::vector<std::string> adjust_iap_tokens;
    int notification_level_show = 0;
};

struct VantrelGameInternals {
    bool gdpr_enabled = false;
    bool offline_time_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
    bool notification_enabled = true;
    bool firebase_ads_events_enabled = true;
};

struct VantrelAdsConfig {
    int after_start = 30;
    int between_interstitial = 35;
    std::vector<int> between_interstitial_array;
    int after_rewarded = 45;
    int after_first_start = 0;
    bool test_ads = false;
};

struct VantrelAdsInternals {
    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;
};

struct VantrelAdsPlacments {
    std::string placement;
    std::string status;
    std::string type;
};

// One text, with a column for each language.
struct LocalizationData {
    std::string code;
    std::string ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;
};

struct VantrelRemoteJSONConfig {
    RemoteGameConfig game_config;
    VantrelGameSettings game_settings;
    VantrelGameInternals internals;
    VantrelAdsConfig ad_config;
    VantrelAdsInternals ad_internals;
    std::vector<VantrelAdsPlacments> ads_placements;
    std::vector<LocalizationData> localization;
    std::string version;
    bool debug = false;
    std::optional<std::string> gdpr;  // "True" or "False"
};

}  // namespace VantrelSpace
