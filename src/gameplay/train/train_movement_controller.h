#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/fwd.h"
#include "gameplay/train/train_route.h"

// The drive switch: the train moves while a finger is held.
class TrainMovementController : public engine::Component {
public:
    engine::Ref<StartTutorialController> _startTutorialController;

    // The parts enter themselves, and are advanced in that order.
    std::vector<engine::Ref<TrainMovement>> trainMovements;
    TrainRoute route;

    engine::Event<> OnTouchEvent;
    engine::Event<> OnReleaseEvent;

    void Construct(InputSystem& inputSystem);

    bool IsMoving() const { return _isMoving; }
    void StartMovement();
    void StopMovement();
    // Each stops the train, then takes the drive away from the finger or gives it back.
    void DisableMovement();
    void EnableMovement();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void AttachInput();
    void DetachInput();

    engine::Ref<InputSystem> _inputSystem;
    bool _isMoving = false;
};
