#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/run_state.h"
#include "services/kit/vantrel.h"
#include "services/sdk/java_bridge.h"
#include "support/engine_test.h"

// The publisher's kit in an otherwise empty application of version 1.2.
class KitTest : public EngineTest {
protected:
    struct SentEvent {
        nlohmann::ordered_json record;
        std::string fps;
    };

    static constexpr const char* kSettingsPath = "/data/VantrelSettings.json";
    static inline const std::string kConfigName = std::string("GameConfig_") + VantrelConfig::gameId + "_1.2";

    // Launches the application. `prepare` may set the stand-ins up before the kit starts itself.
    void Start(const std::function<void()>& prepare = {});
    // Launches it with that packed configuration, and waits until the kit is ready.
    void StartReady(const std::string& config = "{}");

    static Sdk::LocalNativeSide& Native() { return engine::RunState<Sdk::LocalNativeSide>(); }
    static std::vector<SentEvent> Sent(const std::string& name);
    static std::vector<std::string> ContextsOf(const std::string& name);
    nlohmann::json SavedSettings();

    std::optional<std::string> packedConfig;  // in the place of the game's
};
