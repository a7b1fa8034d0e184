#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Orvik::DeveloperUtilities {

class AccessPanel;
class BaseDeveloperTool;

// Shows the tools when the access code has been given, and hides them when the access panel is closed.
class DeveloperPanel : public engine::Component {
public:
    engine::Ref<AccessPanel> accessPanel;
    std::vector<engine::Ref<BaseDeveloperTool>> developerTools;

    // Shows the access panel; it never hides it.
    void TogglePanel();
    void ShowTools();
    void HideTools();

private:
    void Start() override;
    void OnDestroy() override;
};

class GameCheats : public engine::Component {};

}  // namespace Orvik::DeveloperUtilities
