#include "devtools/panel/developer_panel_enabler.h"

#include "ui/settings/base_settings_ui.h"

using namespace engine;

namespace Orvik::DeveloperUtilities {

void DeveloperPanelEnabler::OnPointerDown(const PointerEvent& /*event*/) {
    if (!_developerPanel || !_settingsUI || !_settingsUI->IsOpened()) return;
    // A task, because closing the settings deactivates this node and must not cancel the hold.
    _holdTimer = StartTask(*this, WaitAndShowDeveloperPanel());
}

Routine DeveloperPanelEnabler::WaitAndShowDeveloperPanel() {
    co_await Seconds(_timeToOpen);
    _developerPanel->TogglePanel();
}

}  // namespace Orvik::DeveloperUtilities
