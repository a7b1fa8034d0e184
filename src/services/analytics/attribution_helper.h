/*
 * Declares a component whose public fields hold the attribution SDK's settings, handed over in one
 * go on waking.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/sdk/attribution_sdk.h"

// Starts the attribution SDK when it wakes.
class AttributionHelper : public engine::Component {
public:
    // Awake reads this once, so it has to be set before the component wakes.
    std::string androidAppToken = "{Your App Token}";
    std::string iosAppToken = "{Your App Token}";
    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    Sdk::AttributionSetup::LogLevel logLevel = Sdk::AttributionSetup::LogLevel::Info;
    Sdk::AttributionSetup::Environment environment = Sdk::AttributionSetup::Environment::Sandbox;

private:
    void Awake() override;
};
