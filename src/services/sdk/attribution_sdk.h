/*
 * Describes the exchange with the attribution SDK. The game hands an AttributionSetup to Start and
 * events to Track, and learns of the player's origin through CurrentAttribution or the callback in
 * the setup. LocalAttributionSdk records what it is given and doesn't call that callback itself.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/history.h"
#include "engine/fwd.h"

namespace Sdk {

// What brought the player to the game.
struct Attribution {
    std::string adid;  // the SDK's own identifier of the device
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    // Empty if no cost is known, which differs from a cost of 0.
    std::optional<double> costAmount;
    std::string costCurrency;
    std::string fbInstallReferrer;  // JSON, or empty
};

struct AttributionSetup {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Silent, Error, Info, Everything };

    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool maySuppressLogging = false;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = false;
    std::function<void(const Attribution&)> onAttributionChanged;
    std::string receiverName;  // of the node that the callback is addressed to
};

// One event to track: the token says which, and the parameters add details, as with level=10 for
// the end of level 10.
struct AttributionEvent {
    std::string token;
    std::map<std::string, std::string> partnerParameters;

    // Two events are equal only if both the token and all the parameters match.
    bool operator==(const AttributionEvent&) const = default;
};

class IAttributionSdk {
public:
    static constexpr const char* kReceiverName = "AttributionSdk";

    virtual ~IAttributionSdk() = default;

    // Puts the SDK's own component on the node.
    virtual void AddReceiverTo(engine::Node& node) = 0;
    virtual void Start(AttributionSetup setup) = 0;
    // Empty as long as there is no attribution, so callers have to check before they read it.
    virtual std::optional<Attribution> CurrentAttribution() = 0;
    virtual void Track(AttributionEvent event) = 0;
};

IAttributionSdk& AttributionSdk();

class LocalAttributionSdk : public IAttributionSdk {
public:
    // Nothing in this class fills it; it stays empty until it is set from outside.
    std::optional<Attribution> attribution;
    // Empty until Start is called; a second Start replaces the first setup, callback included.
    std::optional<AttributionSetup> startedWith;
    int queries = 0;
    engine::History<AttributionEvent> events;

    void AddReceiverTo(engine::Node& node) override;
    void Start(AttributionSetup setup) override { startedWith = std::move(setup); }
    std::optional<Attribution> CurrentAttribution() override;
    void Track(AttributionEvent event) override { events.Add(std::move(event)); }
};

}  // namespace Sdk
