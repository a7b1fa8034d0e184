/*
 * Passes pointer events on to listeners once a main camera is found, and separately measures the
 * drag for callers that poll, without asking for a camera.
 */
#include "frame/input/input_system.h"

#include "engine/camera/camera.h"
#include "engine/machine/screen.h"

using namespace engine;

void InputSystem::Start() {
    mainCamera = Camera::Main();
    Input::SetMultiTouchEnabled(multiTouchEnabled);
}

bool InputSystem::HasCamera() {
    // Looks again when the reference is empty, as when no camera existed yet at Start.
    if (!mainCamera) mainCamera = Camera::Main();
    return static_cast<bool>(mainCamera);
}

void InputSystem::OnPointerDown(const PointerEvent& /*event*/) {
    if (HasCamera()) OnTouch.Raise();
}

void InputSystem::OnPointerUp(const PointerEvent& /*event*/) {
    if (HasCamera()) OnRelease.Raise();
}

void InputSystem::OnDrag(const PointerEvent& event) {
    if (HasCamera()) OnDragAction.Raise(event.delta / Screen::Size());
}

// Moving from x = 100 to x = 150 on a screen 1000 wide gives 0.05. A second call in the same frame
// would find the previous position already moved up.
Vec2 InputSystem::GetNormalizedDragInput() {
    const Vec3 position(Input::PointerPosition(), 0);
    if (Input::PointerWentDown()) {
        // Without this, the first held frame would measure from an old position.
        previousMousePosition = position;
    } else if (Input::PointerIsHeld()) {
        currentMousePosition = position;
        deltaMousePosition = currentMousePosition - previousMousePosition;
        previousMousePosition = currentMousePosition;
    } else if (Input::PointerWentUp()) {
        previousMousePosition = currentMousePosition = deltaMousePosition = kZero;
    }
    return Vec2(deltaMousePosition) / Screen::Size();
}
