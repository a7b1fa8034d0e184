#pragma once

#include "devtools/panel/developer_panel.h"
#include "engine/ui/input.h"

namespace Orvik::UI {
class BaseSettingsUI;
}

namespace Orvik::DeveloperUtilities {

// Holding a finger on its element, while the settings are open, brings up the access panel.
class DeveloperPanelEnabler : public engine::PointerHandler {
public:
    static constexpr float _timeToOpen = 5;

    engine::Ref<UI::BaseSettingsUI> _settingsUI;

    void Construct(DeveloperPanel& developerPanel) { _developerPanel = developerPanel; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { _holdTimer.Stop(); }

private:
    engine::Routine WaitAndShowDeveloperPanel();

    engine::Ref<DeveloperPanel> _developerPanel;
    engine::RoutineHandle _holdTimer;
};

}  // namespace Orvik::DeveloperUtilities
