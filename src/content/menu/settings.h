#pragma once

#include "ui/settings/settings_panel_ui.h"
#include "ui/settings/settings_ui.h"

// The two kinds of settings. Both put their button in the top right corner of `parent`.
namespace content {

Orvik::UI::SettingsUI& AddSettings(engine::Node& parent);
Orvik::UI::SettingsPanelUI& AddSettingsPanel(engine::Node& parent);

}  // namespace content
