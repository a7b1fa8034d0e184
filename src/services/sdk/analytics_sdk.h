/*
 * Defines the interface for analytics reports and an implementation that keeps them in memory in
 * the order of arrival. Callers reach it through Analytics(), which returns the interface, so they
 * don't depend on the class behind it.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/history.h"
#include "engine/core/run_state.h"

namespace Sdk {

enum class Progression { Start, Complete, Fail };

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual void ReportProgression(Progression status, const std::string& text) = 0;
    // An absent value is kept apart from a value of 0.
    virtual void ReportDesign(const std::string& text, std::optional<float> value) = 0;
};

class LocalAnalyticsSdk : public IAnalyticsSdk {
public:
    using ProgressionEvent = std::pair<Progression, std::string>;
    using DesignEvent = std::pair<std::string, std::optional<float>>;

    // Only notes that Initialize was called; reports made before it are recorded too.
    bool initialized = false;
    engine::History<ProgressionEvent> progressionEvents;
    engine::History<DesignEvent> designEvents;

    void Initialize() override { initialized = true; }
    void ReportProgression(Progression status, const std::string& text) override {
        progressionEvents.Add({status, text});
    }
    void ReportDesign(const std::string& text, std::optional<float> value) override {
        designEvents.Add({text, value});
    }
};

inline IAnalyticsSdk& Analytics() {
    return engine::RunState<LocalAnalyticsSdk>();
}

}  // namespace Sdk
