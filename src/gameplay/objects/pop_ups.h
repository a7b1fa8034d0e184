#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// The two pop-ups play whenever they come out of the pool; whoever spawns one also sends it back.

// Hops away and shrinks to nothing.
class Coin : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    void StartMoving();
    // An offset along one axis, at least 1 and at most 3 either way.
    static float GetRandomPosition();

private:
    void OnEnable() override { StartMoving(); }
    void OnDisable() override { Stop(); }
    void Stop();

    engine::Tween _moveSequence;
    engine::Tween _fadeSequence;
};

// Rises, holds and fades.
class FloatingText : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    void StartMoving();

private:
    void OnEnable() override { StartMoving(); }
    void OnDisable() override { _moveSequence.Kill(); }

    engine::Tween _moveSequence;
};

// Faces the same way as the main camera.
class LookTowardsCamera : public engine::Component {
private:
    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::Camera> _camera;
};
