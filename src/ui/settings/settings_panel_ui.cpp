/*
 * Opens and closes the settings panel with tweens on its holder, content and background. Both the
 * settings button and the close button go through TogglePanel, which cancels the running fades,
 * flips the state and starts the matching animation.
 */
#include "ui/settings/settings_panel_ui.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frame/helpers/taptic.h"

using namespace engine;

namespace Orvik::UI {

void SettingsPanelUI::OnValidate() {
    soundButton->node.SetActive(showSoundButton);
    vibrationButton->node.SetActive(showVibrationButton);
    privacyPolicyButton->node.SetActive(showPrivacyPolicyButton);
}

void SettingsPanelUI::Init() {
    BaseSettingsUI::Init();
    // The panel starts transparent but is not deactivated, so without this it would still catch
    // presses.
    SetTakesPointers(false);
    content->alpha = 0;
    closeSettingsButton->OnClick.Add(this, &SettingsPanelUI::OnCloseSettingsButtonClicked);
    privacyPolicyButton->OnClick.Add(this, &SettingsPanelUI::OnPrivacyPolicyButtonClicked);
}

void SettingsPanelUI::TogglePanel() {
    // A closing that ran on would leave a reopened panel invisible.
    tween::Kill(*content);
    tween::Kill(*background);
    SetIsOpened(!IsOpened());
    // The state has just been flipped, so this reads the new one.
    IsOpened() ? Open() : Close();
}

void SettingsPanelUI::Open() {
    constexpr float kStartScale = 0.5f;
    SetTakesPointers(true);
    // Set at once, without a fade: the scaling holder and the darkening background make the
    // entrance.
    content->alpha = 1;
    tween::Scale(*settingsHolder, 1, fadeDuration).From(kStartScale).SetEase(fadeEase);
    tween::Fade(*background, maxBackgroundFadeAlpha, fadeDuration).From(0).SetEase(fadeEase);
}

void SettingsPanelUI::Close() {
    tween::Fade(*content, 0, fadeDuration).From(1).SetEase(fadeEase);
    // Pointers stay blocked until the fade ends, so presses do not reach what lies behind a panel
    // still in view.
    tween::Fade(*background, 0, fadeDuration)
        .From(maxBackgroundFadeAlpha)
        .SetEase(fadeEase)
        .OnComplete(this, [this] { SetTakesPointers(false); });
}

void SettingsPanelUI::SetTakesPointers(bool takes) {
    content->interactable = content->blocksRaycasts = takes;
}

void SettingsPanelUI::OnCloseSettingsButtonClicked() {
    TogglePanel();
    Taptic::Selection();
}

void SettingsPanelUI::OnPrivacyPolicyButtonClicked() {
    Taptic::Selection();
}

}  // namespace Orvik::UI
