#pragma once

#include "engine/scene/component.h"
#include "frame/scenes/scene_loader.h"

namespace Orvik::UI {
class LevelUI;
class LoseUI;
class SettingsUI;
class WinUI;
}  // namespace Orvik::UI

// The root of the menu canvas, which stays for the whole run.
class MenuUI : public engine::Component {
public:
    engine::Ref<Orvik::UI::WinUI> winUI;
    engine::Ref<Orvik::UI::LoseUI> loseUI;
    engine::Ref<Orvik::UI::LevelUI> levelUI;
    engine::Ref<Orvik::UI::SettingsUI> settingsUI;

    void Construct(SceneLoader& sceneLoader);
    // Once the saves are loaded.
    void Initialize();
    void ShowWinUI();
    void ShowLoseUI();

private:
    void ActivateUI();
    void DismissEndScreens();
};
