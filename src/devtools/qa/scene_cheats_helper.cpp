/*
 * Links the QA console to the level's state machine: Start hands this helper to the console, whose
 * win and lose cheats then enter the matching end state. Construct must come before Start.
 */
#include "devtools/qa/scene_cheats_helper.h"

namespace Orvik::DeveloperUtilities {

void SceneCheatsHelper::Construct(QAConsole& console,
                                  StateMachine::GameplayStateMachine& gameplayStateMachine) {
    _qaConsole = console;
    _gameplayStateMachine = gameplayStateMachine;
}

void SceneCheatsHelper::Start() {
    _qaConsole->SetSceneCheatHelper(*this);
}

void SceneCheatsHelper::WinUI() {
    _gameplayStateMachine->Enter<StateMachine::WinGameState>();
}

void SceneCheatsHelper::LoseUI() {
    _gameplayStateMachine->Enter<StateMachine::LoseGameState>();
}

}  // namespace Orvik::DeveloperUtilities
