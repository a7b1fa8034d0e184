/*
 * Answers the game's Java calls inside the process. SendEvent calls become KitEvent records that
 * are raised to listeners, other calls are just noted, and the reading methods answer from the
 * machine or from optional fields.
 */
#include "services/sdk/java_bridge.h"

#include <stdexcept>

#include "engine/core/run_state.h"
#include "engine/machine/machine.h"

using namespace engine;

namespace Sdk {
namespace {

// Makes an unknown member fail with an exception rather than yield a made-up value.
void Require(bool exists, const std::string& type, const std::string& member) {
    if (!exists) throw std::runtime_error("The Java class " + type + " has no member " + member);
}

}  // namespace

IJavaBridge& JavaBridge() {
    return RunState<LocalNativeSide>();
}

void LocalNativeSide::Call(const std::string& /*type*/, const std::string& method,
                           const std::vector<std::string>& arguments) {
    // The method name alone decides; the class isn't looked at.
    if (method != "SendEvent") {
        otherCalls.Add({method, arguments});
        return;
    }
    // With fewer than three arguments, at() throws before anything is recorded.
    const KitEvent event{arguments.at(0), arguments.at(1), arguments.at(2)};
    events.Add(event);
    OnKitEvent.Raise(event);
}

int LocalNativeSide::CallForInt(const std::string& type, const std::string& method) {
    Require(method == "getApplicationStartTimestamp", type, method);
    // The present minus the running time: 1000 with 40 seconds running gives 960.
    return RoundToInt(GetMachine().UnixTime() - GetMachine().SecondsRunning());
}

std::string LocalNativeSide::CallChainForText(const std::string& type, const std::string& method,
                                              const std::string& getter) {
    Require(method == "getDefault" && getter == "getLanguage", type, method);
    return GetMachine().Device().language;
}

bool LocalNativeSide::ReadBool(const std::string& type, const std::string& field) {
    // An unset field counts as a missing member, so the dereference below has a value.
    Require(field == "CheckIdfa" && checkIdfa, type, field);
    return *checkIdfa;
}

std::string LocalNativeSide::ReadText(const std::string& type, const std::string& field) {
    Require(field == "IDFA" && idfa, type, field);
    return *idfa;
}

}  // namespace Sdk
