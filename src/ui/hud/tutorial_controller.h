#pragma once

#include <vector>

#include "engine/scene/component.h"

class InputSystem;

namespace Orvik::UI {

class TutorialItem;

// Shows one hint for each of the first levels, until the player touches the screen.
class TutorialController : public engine::Component {
public:
    std::vector<engine::Ref<TutorialItem>> _tutorialItems;

    void Construct(InputSystem& inputSystem);

    // Counted from 1. A level beyond the list has no hint.
    void ShowTutorial(int levelNumber);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void HideTutorial();

    engine::Ref<InputSystem> _inputSystem;
    int _currentTutorialNumber = 0;
};

}  // namespace Orvik::UI
