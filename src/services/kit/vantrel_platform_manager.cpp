/*
 * Carries the kit's calls over the Java bridge. SendEvent joins its arguments with the app, device
 * and attribution fields that VantrelManager::State() holds at that moment, turns them into one
 * JSON record and hands it to SendEventAndroid, so a change of attribution shows only in events
 * sent after it.
 */
#include "services/kit/vantrel_platform_manager.h"

#include "services/kit/record_json.h"
#include "services/kit/vantrel_manager.h"
#include "services/sdk/java_bridge.h"

namespace VantrelSpace {

void VantrelPlatformManager::Init(const std::string& appToken, const std::string& gameId) {
    Sdk::JavaBridge().Call(VantrelJava, "Init", {appToken, gameId});
}

void VantrelPlatformManager::SendEvent(const std::string& eventName, int level, int stage,
                                       const std::string& context, const std::string& fps,
                                       const std::string& placement, const std::string& adNetwork,
                                       const std::string& networkPlacementID, double revenue,
                                       bool batchMode) {
    const VantrelManager::Shared& kit = VantrelManager::State();
    // Events that arrive too early are not queued, so they don't turn up once the kit is
    // initialized.
    if (!kit.initialized) return;
    // A revenue of -1 is recorded as 0, while 0.02 and even -0.5 pass unchanged.
    const VantrelSendEventJson record{
        .level = level,
        .stage = stage,
        .context = context,
        .app_ver = kit.appVersion,
        .device = kit.device,
        .device_id = kit.deviceId,
        .device_idfa = kit.deviceIDFA,
        .device_os = kit.deviceOS,
        .source = kit.source,
        .campaign = kit.campaign,
        .creative = kit.creative,
        .tracker = kit.tracker,
        .external_device_id = kit.externalDeviceId,
        .source_app_id = kit.sourceAppId,
        .placement = placement,
        .ad_network = adNetwork,
        .network_placement_id = networkPlacementID,
        .revenue = revenue > -1 ? revenue : 0,
        .batch_mode = batchMode,
    };
    SendEventAndroid(eventName, ToJson(record), fps);
}

void VantrelPlatformManager::SendEventAndroid(const std::string& eventName,
                                              const std::string& sendEventJsonString,
                                              const std::string& fps) {
    // The order of name, JSON and fps is fixed: the receiving side reads them by position and
    // needs all three, even if fps is empty.
    Sdk::JavaBridge().Call(VantrelJava, "SendEvent", {eventName, sendEventJsonString, fps});
}

void VantrelPlatformManager::showRatePopup() {
    Sdk::JavaBridge().Call(VantrelJava, "showRatePopup", {});
}

void VantrelPlatformManager::initializeFB() {
    Sdk::JavaBridge().Call(VantrelJava, "initializeFB", {});
}

int VantrelPlatformManager::GetApplicationStartTimestamp() {
    // Asks the activity class, unlike the other calls here, which go to VantrelJava.
    return Sdk::JavaBridge().CallForInt(VantrelActivity, "getApplicationStartTimestamp");
}

}  // namespace VantrelSpace
