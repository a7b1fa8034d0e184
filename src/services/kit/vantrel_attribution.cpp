/*
 * Runs as a component on a node that outlives scene loads: a first routine waits for the kit, a
 * second asks the SDK until it has an answer. The answer goes to VantrelManager twice, as the
 * fields that later events report and as one event with the raw data. An answer whose network
 * equals the source that the kit already holds is passed over.
 */
#include "services/kit/vantrel_attribution.h"

#include "engine/core/run_state.h"
#include "engine/scene/scenes.h"
#include "services/kit/record_json.h"
#include "services/kit/vantrel_manager.h"
#include "services/sdk/attribution_sdk.h"

using namespace engine;

namespace VantrelSpace {
namespace {

constexpr float kWaitStep = 5;  // seconds of real time
constexpr float kLongestWait = 30;

struct Poller {
    Ref<VantrelAttribution> instance;
};

// With an install referrer, its platform, campaign group and ad group names take the place of
// network, campaign and creative. The tracker token, adid and adgroup still come from the SDK.
void Store(const Sdk::Attribution& from) {
    if (from.fbInstallReferrer.empty()) {
        VantrelManager::SendAttribution(from.network, from.campaign, from.creative, from.trackerToken,
                                        from.adid, from.adgroup);
        return;
    }
    const auto referrer = FromJson<InstallReferrerData>(from.fbInstallReferrer);
    const std::string& platform = referrer.fb_install_referrer_publisher_platform;
    // The prefix keeps this case apart from a network that is itself called "unknown".
    VantrelManager::SendAttribution(
        platform == "unknown" ? "fb_unknown" : platform, referrer.fb_install_referrer_campaign_group_name,
        referrer.fb_install_referrer_adgroup_name, from.trackerToken, from.adid, from.adgroup);
}

}  // namespace

void VantrelAttribution::Init() {
    Node& node = CreateNode(Sdk::IAttributionSdk::kReceiverName);
    KeepAcrossLoads(node);
    auto& instance = RunState<Poller>().instance;
    instance = node.Add<VantrelAttribution>();
    instance->StartRoutine(instance->StartWhenReady());
}

// The manager's InitRoutine calls Init before it sets initialized, and an event sent in between
// would be dropped.
Routine VantrelAttribution::StartWhenReady() {
    co_await UntilKitIsReady();
    StartRoutine(tryToGettAttribution());
}

Routine VantrelAttribution::tryToGettAttribution() {
    float waitAttributionTime = kWaitStep;
    bool getAttribution = false;
    co_await RealSeconds(kWaitStep);
    for (int tryCount = 0; !getAttribution; ++tryCount) {
        if (const auto attribution = Sdk::AttributionSdk().CurrentAttribution()) {
            getAttribution = true;
            if (attribution->network != VantrelManager::State().source) {
                SendAttributionToVantrel(*attribution, tryCount);
            }
        }
        co_await RealSeconds(waitAttributionTime);
        // The gaps grow by 5 s up to 30 s: polls fall about 5, 10, 20, 35, 55, 80 and 110 s after
        // the start, then 30 s apart.
        if (waitAttributionTime < kLongestWait) waitAttributionTime += kWaitStep;
    }
}

void VantrelAttribution::SendAttributionToVantrel(const Sdk::Attribution& attribution, int tryCount) {
    Store(attribution);
    // A missing cost is reported as 0, so the event doesn't tell it from a cost of zero. tryCount
    // is 0 for an answer at the first poll.
    const AttributionRawData raw{
        .adid = attribution.adid,
        .network = attribution.network,
        .adgroup = attribution.adgroup,
        .campaign = attribution.campaign,
        .creative = attribution.creative,
        .clickLabel = attribution.clickLabel,
        .trackerName = attribution.trackerName,
        .trackerToken = attribution.trackerToken,
        .costType = attribution.costType,
        .costAmount = attribution.costAmount.value_or(0),
        .costCurrency = attribution.costCurrency,
        .fbInstallReferrer = attribution.fbInstallReferrer,
        .tryCount = tryCount,
    };
    VantrelManager::SendEvent("conversion_data", ToJson(raw));
}

}  // namespace VantrelSpace
