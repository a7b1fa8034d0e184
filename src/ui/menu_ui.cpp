#include "ui/menu_ui.h"

#include "engine/ui/controls.h"
#include "frame/data/outgoing_level.h"
#include "ui/hud/level_ui.h"
#include "ui/screens/lose_ui.h"
#include "ui/screens/win_ui.h"
#include "ui/settings/settings_ui.h"

void MenuUI::Construct(SceneLoader& sceneLoader) {
    sceneLoader.OnLevelStartLoading.Add(this, &MenuUI::DismissEndScreens);
}

void MenuUI::Initialize() {
    settingsUI->Init();
    winUI->OnContinueButton.Add(this, &MenuUI::ActivateUI);
}

void MenuUI::ShowWinUI() {
    // The screen would stay up over the next level, and count as its win.
    if (OutgoingLevel::IsShutOut()) return;
    levelUI->node.SetActive(false);
    winUI->Show();
}

void MenuUI::ShowLoseUI() {
    loseUI->Show();
}

void MenuUI::ActivateUI() {
    levelUI->node.SetActive(true);
}

// A level jump can leave one unanswered, and its button would then end the new level.
void MenuUI::DismissEndScreens() {
    if (winUI->content->IsActive() && winUI->continueButton->interactable) {
        winUI->HideInstant();
        ActivateUI();
    }
    if (loseUI->content->IsActive() && loseUI->restartButton->interactable) loseUI->HideInstant();
}
