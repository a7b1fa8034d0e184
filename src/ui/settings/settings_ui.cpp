/*
 * Fades the settings buttons and their background in and out over 0.2 seconds. Each toggle stops
 * the running fade first, since two would fight over the same alpha.
 */
#include "ui/settings/settings_ui.h"

#include "engine/time/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

using namespace engine;

namespace Orvik::UI {

void SettingsUI::TogglePanel() {
    SetIsOpened(!IsOpened());
    StopAllRoutines();
    StartRoutine(OpenClose(IsOpened()));
}

Routine SettingsUI::OpenClose(bool open) {
    constexpr float kDuration = 0.2f;
    // The buttons must be active for the whole of either fade, so they go on first and off last.
    if (open) SetButtonsActive(true);
    for (float elapsed = 0; elapsed < kDuration;) {
        elapsed += Time::Delta();
        // A last frame that reaches 0.21 seconds would give 1.05, so it is capped at 1.
        const float progress = std::min(elapsed / kDuration, 1.0f);
        SetAlpha(open ? progress : 1 - progress);
        co_await NextFrame();
    }
    if (!open) SetButtonsActive(false);
}

void SettingsUI::SetButtonsActive(bool active) {
    if (showSoundButton) soundButton->node.SetActive(active);
    if (showVibrationButton) vibrationButton->node.SetActive(active);
}

void SettingsUI::SetAlpha(float alpha) {
    for (const auto& image : {background, sound, vibration, soundButton->image, vibrationButton->image}) {
        image->color.a = alpha;
    }
}

}  // namespace Orvik::UI
