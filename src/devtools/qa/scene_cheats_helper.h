#pragma once

#include "devtools/qa/qa_console.h"
#include "frame/boot/gameplay_states.h"

namespace Orvik::DeveloperUtilities {

// Lets the QA console end the level that it stands in.
class SceneCheatsHelper : public engine::Component {
public:
    // The game has no keyboard shortcuts, so nothing reads these.
    char winLevelKeyCode = 'W';
    char loseLevelKeyCode = 'L';

    void Construct(QAConsole& console, StateMachine::GameplayStateMachine& gameplayStateMachine);

    void WinUI();
    void LoseUI();

private:
    void Start() override;

    engine::Ref<QAConsole> _qaConsole;
    engine::Ref<StateMachine::GameplayStateMachine> _gameplayStateMachine;
};

}  // namespace Orvik::DeveloperUtilities
