/*
 * Plays the hint that belongs to a level and stops it when the screen is touched, listening for
 * touches only while enabled.
 */
#include "ui/hud/tutorial_controller.h"

#include "frame/input/input_system.h"
#include "ui/hud/tutorial_items.h"

namespace Orvik::UI {

void TutorialController::Construct(InputSystem& inputSystem) {
    _inputSystem = inputSystem;
}

void TutorialController::OnEnable() {
    _inputSystem->OnTouch.Add(this, &TutorialController::HideTutorial);
}

void TutorialController::OnDisable() {
    _inputSystem->OnTouch.Remove(this, &TutorialController::HideTutorial);
}

void TutorialController::Start() {
    for (const auto& item : _tutorialItems) item->Stop();
}

void TutorialController::ShowTutorial(int levelNumber) {
    // Other levels return before the stored index changes, so it stays valid for `HideTutorial`.
    if (levelNumber < 1 || levelNumber > std::ssize(_tutorialItems)) return;
    _currentTutorialNumber = levelNumber - 1;
    _tutorialItems[_currentTutorialNumber]->Play();
}

void TutorialController::HideTutorial() {
    // Until a hint has been shown the index is 0, so a touch just stops the first item.
    if (!_tutorialItems.empty()) _tutorialItems.at(_currentTutorialNumber)->Stop();
}

}  // namespace Orvik::UI
