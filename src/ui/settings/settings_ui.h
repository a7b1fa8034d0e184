#pragma once

#include "ui/settings/base_settings_ui.h"

namespace Orvik::UI {

// The two switches fade in beside the settings button.
class SettingsUI : public BaseSettingsUI {
private:
    void TogglePanel() override;
    engine::Routine OpenClose(bool open);
    void SetButtonsActive(bool active);
    void SetAlpha(float alpha);
};

}  // namespace Orvik::UI
