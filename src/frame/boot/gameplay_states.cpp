/*
 * Builds the states of a level and shows its outcome in the menu, with a win also reported to
 * analytics.
 */
#include "frame/boot/gameplay_states.h"

#include "frame/data/game_progress_controller.h"
#include "services/analytics/analytics_helper.h"
#include "ui/menu_ui.h"

namespace Orvik::StateMachine {

States GameplayStatesFactory::CreateStates() {
    return MakeStates<GameState, WinGameState, LoseGameState>(_container);
}

void WinGameState::Construct(GameProgressController& progress) {
    _gameProgressController = progress;
}

void WinGameState::Enter() {
    // This is the level just won only as long as NextLevel has not moved the number on.
    AnalyticsHelper::CompleteLevel(_gameProgressController->CurrentLevel());
    _menuUI.ShowWinUI();
}

void LoseGameState::Enter() {
    _menuUI.ShowLoseUI();
}

}  // namespace Orvik::StateMachine
