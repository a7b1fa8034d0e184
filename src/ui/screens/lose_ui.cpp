/*
 * Runs the lose screen: a press on its button fades it out and asks for the current level again.
 */
#include "ui/screens/lose_ui.h"

#include "engine/ui/controls.h"
#include "frame/data/game_progress_controller.h"
#include "frame/helpers/taptic.h"

namespace Orvik::UI {

void LoseUI::Construct(GameProgressController& progress) {
    _progressController = progress;
}

void LoseUI::Init() {
    BaseEndScreenUI::Init();
    restartButton->OnClick.Add(this, &LoseUI::OnRestartButtonClicked);
}

void LoseUI::Show() {
    BaseEndScreenUI::Show();
    restartButton->interactable = true;
}

void LoseUI::Hide() {
    BaseEndScreenUI::Hide();
    // MenuUI reads this flag too, as the sign that the screen is still unanswered.
    restartButton->interactable = false;
}

void LoseUI::OnRestartButtonClicked() {
    Taptic::Selection();
    Hide();
    _progressController->ToCurrentLevel();
}

}  // namespace Orvik::UI
