/*
 * Applies quality presets and, in automatic mode, moves between them by measured frame rate. Start
 * fills in the preset actions and then waits for the saves, because the stored level decides the
 * first preset. CheckLoop runs a RecordLoop for the length of each window, and EndWindow averages
 * its samples, may switch the preset and writes the level to the settings record. Level loading
 * and adverts pause the sampling but not the windows. Every switch goes through Apply, which keeps
 * curGraphicPreset current for the next comparison.
 */
#include "devtools/performance/adaptive_performance_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/machine/screen.h"
#include "engine/render/environment.h"
#include "engine/time/time.h"

using namespace engine;

namespace AdaptivePerformance {
namespace {

using Preset = AdaptivePerformanceController::PresetSettings;

constexpr int kLowPresetFrameRate = 60;

struct ClassEvents {
    Event<int> qualityChanged;
};

}  // namespace

Event<int>& AdaptivePerformanceController::OnQualityChangeEvent() {
    return RunState<ClassEvents>().qualityChanged;
}

void AdaptivePerformanceController::Construct(SaveLoadSystem::ISaveLoadSystem& saveLoadSystem,
                                              SceneLoader& sceneLoader) {
    _saveLoadSystem = saveLoadSystem;
    _sceneLoader = sceneLoader;
}

void AdaptivePerformanceController::Start() {
    // Taken before any preset changes the resolution, as SetScreenResolution scales from this
    // size. A screen of 1080 × 1920 at 0.8 and then 0.5 ends at 540 × 960, not 432 × 768.
    screenResolution = {Screen::Width(), Screen::Height()};
    Log::Info("Screen refresh rate" + std::to_string(Screen::RefreshRate()));
    _sceneLoader->OnLevelStartLoading.Add(this, &AdaptivePerformanceController::PauseRecording);
    _sceneLoader->OnLevelLoaded.Add(this, &AdaptivePerformanceController::ResumeRecording);

    lowQualityPreset.startPresetAction = [this] { Apply(lowQualityPreset, kLowPresetFrameRate, false); };
    mediumQualityPreset.startPresetAction = [this] {
        Apply(mediumQualityPreset, Screen::RefreshRate(), false);
    };
    highQualityPreset.startPresetAction = [this] { Apply(highQualityPreset, Screen::RefreshRate(), true); };
    // From high to low: PresetForAverage relies on this order when stepping down, and
    // NearestToStored when two presets are equally near.
    settings = {&highQualityPreset, &mediumQualityPreset, &lowQualityPreset};
    StartRoutine(BeginWhenLoaded());
}

void AdaptivePerformanceController::OnDestroy() {
    if (!_sceneLoader) return;
    _sceneLoader->OnLevelStartLoading.Remove(this, &AdaptivePerformanceController::PauseRecording);
    _sceneLoader->OnLevelLoaded.Remove(this, &AdaptivePerformanceController::ResumeRecording);
}

Routine AdaptivePerformanceController::BeginWhenLoaded() {
    while (!_saveLoadSystem->IsInitialized()) co_await NextFrame();
    // Must come first: it sets curGraphicPreset, without which EnableAutoSettings starts no loop.
    NearestToStored().startPresetAction();
    autoQualityEnabled = StoredSettings().AutoQualitySettings;
    if (autoQualityEnabled) EnableAutoSettings();
}

void AdaptivePerformanceController::EnableAutoSettings() {
    // Ends a loop that is already running, so a second call cannot leave two of them measuring.
    DisableAutoSettings();
    if (checkFPSPause.empty()) {
        Log::Warning("Automatic quality is off: checkFPSPause is empty");
    } else if (curGraphicPreset) {
        _checkLoop = StartRoutine(CheckLoop());
    }
}

void AdaptivePerformanceController::DisableAutoSettings() {
    // Drops the unfinished window's samples. The place in checkFPSPause is kept, so a later start
    // goes on from there.
    recordFPS = 0;
    recordFrame = 0;
    _checkLoop.Stop();
    _recordLoop.Stop();
}

void AdaptivePerformanceController::OnAutoQualitySettingsChanged(bool enabled) {
    if (enabled && !autoQualityEnabled) EnableAutoSettings();
    if (!enabled && autoQualityEnabled) DisableAutoSettings();
    // Read from the record, not the argument, so the record has to hold the new value before this
    // is called.
    autoQualityEnabled = StoredSettings().AutoQualitySettings;
}

void AdaptivePerformanceController::OnQualityLevelSettingsChanged(int /*level*/) {
    // Before the first preset there is nothing to compare with; BeginWhenLoaded will read the
    // stored level itself.
    if (!curGraphicPreset) return;
    const Preset& nearest = NearestToStored();
    if (nearest.qualityLevel != curGraphicPreset->qualityLevel) nearest.startPresetAction();
}

void AdaptivePerformanceController::SetScreenResolution(float percent) {
    const Vector2Int size(Vec2(screenResolution) * percent);
    Screen::SetResolution(size.x, size.y);
}

Routine AdaptivePerformanceController::CheckLoop() {
    for (;;) {
        _recordLoop = StartRoutine(RecordLoop());
        // Pauses of {5, 10} give windows of 5, 10, 10 and so on. The list must not be empty here,
        // or the subtraction would wrap; EnableAutoSettings sees to that.
        curCheckFPSIndex = std::min(curCheckFPSIndex, checkFPSPause.size() - 1);
        co_await Seconds(static_cast<float>(checkFPSPause[curCheckFPSIndex]));
        _recordLoop.Stop();
        ++curCheckFPSIndex;
        EndWindow();
    }
}

Routine AdaptivePerformanceController::RecordLoop() {
    for (;;) {
        const float frameTime = Time::RealDelta();
        if (isRecorded && frameTime > 0) {
            // Sums rates, not times: samples of 60 and 20 average 40.
            recordFPS += 1 / frameTime;
            ++recordFrame;
            // Waiting out the whole of a stall, or of a minimised spell, could make it a window's only
            // sample.
            co_await Seconds(std::min(frameTime, Time::kLongestFrame));
        } else {
            co_await NextFrame();
        }
    }
}

void AdaptivePerformanceController::EndWindow() {
    // A window that was paused throughout has no samples, so the preset stays and nothing is
    // divided by zero.
    if (recordFrame > 0) {
        avgFPS = std::exchange(recordFPS, 0) / static_cast<float>(std::exchange(recordFrame, 0));
        if (const Preset* candidate = PresetForAverage()) {
            candidate->startPresetAction();
            OnQualityChangeEvent().Raise(candidate->qualityLevel);
        }
    }
    // In memory only: the next save of the record takes it along.
    StoredSettings().QualitySettings = qualityLevelDebug = curGraphicPreset->qualityLevel;
}

void AdaptivePerformanceController::Apply(const Preset& preset, int frameRate, bool applyExpensiveChanges) {
    // Only the address is kept, so the preset has to be one of the controller's own members.
    curGraphicPreset = &preset;
    qualityLevelDebug = preset.qualityLevel;
    Screen::SetTargetFrameRate(frameRate);
    Quality::SetLevel(preset.qualityLevel, applyExpensiveChanges);
    SetScreenResolution(preset.screenResolutionPercent);
}

const Preset& AdaptivePerformanceController::NearestToStored() const {
    const std::int64_t stored = StoredSettings().QualitySettings;
    // The first of equals wins: with levels 5, 3 and 1, a stored 4 picks 5.
    return **std::ranges::min_element(
        settings, {}, [stored](const Preset* preset) { return std::abs(preset->qualityLevel - stored); });
}

// Null where the preset in force stays.
const Preset* AdaptivePerformanceController::PresetForAverage() const {
    const int rounded = RoundToInt(avgFPS);
    const float gap = std::abs(static_cast<float>(targetFPS) - avgFPS);
    // With a target of 60 and offsets of 10 down and 20 up, averages from 50 to 80 change nothing,
    // 49 steps down and 81 steps up.
    const bool slow = rounded < targetFPS && gap > static_cast<float>(setDownSettingsOffset);
    const bool fast = rounded > targetFPS && gap > static_cast<float>(setUpSettingsOffset);

    std::vector<const Preset*> candidates = settings;
    // Lowest first, so the first higher level found is the next one up. From 1 among 5, 3 and 1
    // that is 3, or 5 if the middle preset has isAutoChange off.
    if (fast) std::ranges::stable_sort(candidates, {}, &Preset::qualityLevel);
    const int level = curGraphicPreset->qualityLevel;
    const auto found = std::ranges::find_if(candidates, [&](const Preset* preset) {
        return preset->isAutoChange &&
               ((slow && preset->qualityLevel < level) || (fast && preset->qualityLevel > level));
    });
    return found == candidates.end() ? nullptr : *found;
}

// Asked for each time, because a reset replaces the record.
SaveLoadSystem::SettingsData& AdaptivePerformanceController::StoredSettings() const {
    return _saveLoadSystem->Data().Settings;
}

}  // namespace AdaptivePerformance
