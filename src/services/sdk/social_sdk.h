/*
 * An interface for starting a social kit and reporting that the app became active, with a local
 * version that only records what it was asked.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/core/run_state.h"

namespace Sdk {

class ISocialSdk {
public:
    using VisibilityCallback = std::function<void(bool isGameShown)>;

    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `onDone` is called whether or not it worked.
    virtual void Initialize(std::function<void()> onDone, VisibilityCallback onVisibilityChanged) = 0;
    virtual void ActivateApp() = 0;
};

class LocalSocialSdk : public ISocialSdk {
public:
    bool failsToInitialize = false;
    bool initialized = false;
    int activations = 0;
    VisibilityCallback changeVisibility;

    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> onDone, VisibilityCallback onVisibilityChanged) override {
        // Set before `onDone` runs, so that the callback can already read the outcome from
        // `IsInitialized()`.
        initialized = !failsToInitialize;
        changeVisibility = std::move(onVisibilityChanged);
        // Runs before `Initialize` returns, and after a failure too. It must not be empty, since
        // calling an empty `std::function` throws.
        onDone();
    }
    void ActivateApp() override { ++activations; }
};

inline ISocialSdk& Social() {
    return engine::RunState<LocalSocialSdk>();
}

}  // namespace Sdk
