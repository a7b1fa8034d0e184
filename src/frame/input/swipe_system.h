#pragma once

#include "engine/scene/component.h"

class InputSystem;

enum class SwipeDirection { None, Up, Down, Left, Right, UpRight, UpLeft, DownRight, DownLeft };

struct SwipeData {
    engine::Vec2 StartPosition{0};  // pixels
    engine::Vec2 EndPosition{0};
    SwipeDirection Direction = SwipeDirection::None;
};

// Names the direction of every stroke on the input surface, among four and among eight.
class SwipeSystem : public engine::Component {
public:
    engine::Event<SwipeData> OnFourSwipe;
    engine::Event<SwipeData> OnEightSwipe;

    void Construct(InputSystem& inputSystem);

private:
    void OnEnable() override;
    void OnDisable() override;
    void BeginStroke();
    void EndStroke();

    engine::Ref<InputSystem> _inputSystem;
    engine::Vec3 _startTouchPosition{0};
    engine::Vec3 _endTouchPosition{0};
};
