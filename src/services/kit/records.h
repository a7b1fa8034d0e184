#pragma once

#include <string>

// The kit's small records. A member's name is its key in JSON, and the members' order is the keys' order.

// Goes to the native side with every event.
struct VantrelSendEventJson {
    int level = 0;
    int stage = 0;
    std::string context;
    std::string app_ver;
    std::string device;
    std::string device_id;
    std::string device_idfa;
    std::string device_os;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string external_device_id;
    std::string source_app_id;
    std::string placement;
    std::string ad_network;
    std::string network_placement_id;
    double revenue = 0;
    bool batch_mode = false;
};

namespace VantrelSpace {

// The content of the settings file.
struct VantrelSavedSettings {
    std::string deviceId;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    float offlineTime = 0;  // seconds not yet reported
    int level = 0;          // the last one started
    int stage = 0;
    bool trackingPopupShown = false;
    bool registeredSKAD = false;
};

// The context of "conversion_data".
struct AttributionRawData {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    double costAmount = 0;
    std::string costCurrency;
    std::string fbInstallReferrer;
    int tryCount = 0;  // polls before the one that found it
};

struct InstallReferrerData {
    std::string fb_install_referrer_publisher_platform;
    std::string fb_install_referrer_campaign_group_name;
    std::string fb_install_referrer_adgroup_name;
};

}  // namespace VantrelSpace
