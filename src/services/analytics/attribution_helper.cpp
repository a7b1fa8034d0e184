/*
 * Makes a node, lets the attribution SDK put its receiver on it, and then starts the SDK with the
 * component's settings and that node's name, so the node has to exist before the start.
 */
#include "services/analytics/attribution_helper.h"

#include "engine/scene/scenes.h"

void AttributionHelper::Awake() {
    Sdk::IAttributionSdk& sdk = Sdk::AttributionSdk();
    engine::Node& receiver = engine::CreateNode(Sdk::IAttributionSdk::kReceiverName);
    sdk.AddReceiverTo(receiver);
    sdk.Start({
        .appToken = androidAppToken,
        .environment = environment,
        .maySuppressLogging = true,
        .logLevel = logLevel,
        .sendInBackground = sendInBackground,
        .eventBuffering = eventBuffering,
        .launchDeferredDeeplink = launchDeferredDeeplink,
        .onAttributionChanged = [](const Sdk::Attribution&) {},  // the kit polls instead
        .receiverName = receiver.name,
    });
}
