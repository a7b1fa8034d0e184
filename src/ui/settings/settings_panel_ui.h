/*
 * Declares a settings panel that takes its switches from BaseSettingsUI and adds a background
 * fade, a close button and an optional privacy button.
 */
#pragma once

#include "engine/tween/ease.h"
#include "ui/settings/base_settings_ui.h"

namespace Orvik::UI {

// The settings as a panel that scales in over a darkened screen.
class SettingsPanelUI : public BaseSettingsUI {
public:
    // Its alpha and pointer flags open and close the panel; its node is not switched off.
    engine::Ref<engine::CanvasGroup> content;
    engine::Ref<engine::Node> settingsHolder;
    bool showPrivacyPolicyButton = false;
    engine::Ref<engine::Button> closeSettingsButton;
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ease fadeEase = engine::Ease::InOutCubic;
    float fadeDuration = 0.5f;
    // Opening fades the background up to this, and closing starts from it.
    float maxBackgroundFadeAlpha = 0.75f;

    void Init() override;

private:
    void OnValidate() override;
    void TogglePanel() override;
    void Open();
    void Close();
    void SetTakesPointers(bool takes);
    void OnCloseSettingsButtonClicked();
    void OnPrivacyPolicyButtonClicked();
};

}  // namespace Orvik::UI
