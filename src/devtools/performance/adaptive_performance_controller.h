#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "frame/save/save_load_system.h"
#include "frame/scenes/scene_loader.h"

namespace AdaptivePerformance {

// Measures the frame rate window by window, and steps one preset down or up when it is well off the target.
// It begins once the saves are loaded, with the preset nearest to the stored quality level.
class AdaptivePerformanceController : public engine::Component {
public:
    struct PresetSettings {
        bool isAutoChange = true;  // a measurement may lead to it
        int qualityLevel = 0;      // the engine's, and also its rank
        float screenResolutionPercent = 1;
        std::function<void()> startPresetAction;
    };

    int targetFPS = 0;
    int setUpSettingsOffset = 20;
    int setDownSettingsOffset = 10;
    PresetSettings highQualityPreset;
    PresetSettings mediumQualityPreset;
    PresetSettings lowQualityPreset;
    std::vector<int> checkFPSPause;  // the windows, in seconds; the last one repeats
    bool enableInEditor = false;

    // For inspection.
    float avgFPS = 0;
    int qualityLevelDebug = 0;

    // Raised with the new quality level after each automatic switch.
    static engine::Event<int>& OnQualityChangeEvent();

    void Construct(SaveLoadSystem::ISaveLoadSystem& saveLoadSystem, SceneLoader& sceneLoader);

    void EnableAutoSettings();
    void DisableAutoSettings();
    void OnAutoQualitySettingsChanged(bool enabled);
    // Follows the settings record, whatever the argument.
    void OnQualityLevelSettingsChanged(int level);
    void SetScreenResolution(float percent);

    void OnInterstitialStarted() { PauseRecording(); }
    void OnInterstitialEnded() { ResumeRecording(); }
    void OnRewardedStarted() { PauseRecording(); }
    void OnRewardedEnded() { ResumeRecording(); }

private:
    void Start() override;
    void OnDestroy() override;
    void PauseRecording() { isRecorded = false; }
    void ResumeRecording() { isRecorded = true; }

    engine::Routine BeginWhenLoaded();
    engine::Routine CheckLoop();
    engine::Routine RecordLoop();
    void EndWindow();
    void Apply(const PresetSettings& preset, int frameRate, bool applyExpensiveChanges);
    const PresetSettings& NearestToStored() const;
    const PresetSettings* PresetForAverage() const;
    SaveLoadSystem::SettingsData& StoredSettings() const;

    engine::Ref<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<SceneLoader> _sceneLoader;
    std::vector<const PresetSettings*> settings;  // high, medium, low
    const PresetSettings* curGraphicPreset = nullptr;
    engine::Vector2Int screenResolution{0};
    bool autoQualityEnabled = false;
    bool isRecorded = true;
    float recordFPS = 0;  // the sum of this window's samples
    int recordFrame = 0;  // and their number
    std::size_t curCheckFPSIndex = 0;
    engine::RoutineHandle _checkLoop;
    engine::RoutineHandle _recordLoop;
};

}  // namespace AdaptivePerformance
