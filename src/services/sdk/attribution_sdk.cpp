/*
 * Gives access to the run's attribution SDK and implements its receiver and its query.
 */
#include "services/sdk/attribution_sdk.h"

#include "engine/core/run_state.h"
#include "engine/scene/scenes.h"

using namespace engine;

namespace Sdk {
namespace {

// Has no behaviour; its presence marks the node.
class AttributionReceiver : public Component {};

}  // namespace

IAttributionSdk& AttributionSdk() {
    return RunState<LocalAttributionSdk>();
}

void LocalAttributionSdk::AddReceiverTo(Node& node) {
    KeepAcrossLoads(node);
    node.Add<AttributionReceiver>();
}

std::optional<Attribution> LocalAttributionSdk::CurrentAttribution() {
    // Counts the query even if there is no attribution to return.
    ++queries;
    return attribution;
}

}  // namespace Sdk
