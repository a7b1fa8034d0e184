#pragma once

#include "engine/ui/input.h"

// The surface that fills the screen under everything else. It says nothing while there is no main camera.
class InputSystem : public engine::PointerHandler {
public:
    bool multiTouchEnabled = true;

    engine::Event<> OnTouch;
    engine::Event<> OnRelease;
    // The pointer's movement, as a fraction of the screen.
    engine::Event<engine::Vec2> OnDragAction;

    // The same for those who poll: call it once a frame.
    engine::Vec2 GetNormalizedDragInput();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

private:
    void Start() override;
    bool HasCamera();

    engine::Ref<engine::Camera> mainCamera;
    engine::Vec3 previousMousePosition{0};
    engine::Vec3 currentMousePosition{0};
    engine::Vec3 deltaMousePosition{0};
};
