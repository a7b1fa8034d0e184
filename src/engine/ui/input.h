#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};  // pixels, y up
    Vec2 delta{0};     // since this pointer's previous event
};

// Takes the presses on the graphics on and below its node, unless a nearer handler does. The drags and the
// release of a press go to the handler that took it, wherever the pointer is by then.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // After a release that is over this handler too.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

namespace Input {

// The primary pointer: the mouse, or the first finger down.
Vec2 PointerPosition();
bool PointerWentDown();  // in this frame
bool PointerIsHeld();
bool PointerWentUp();  // in this frame

// "Horizontal" or "Vertical": -1, 0 or 1.
float RawAxis(const std::string& name);

// While it is off, a second finger is ignored.
void SetMultiTouchEnabled(bool enabled);

// What a platform reports. It reaches the game at the start of the next frame.
void Press(int pointerId, Vec2 position);
void Move(int pointerId, Vec2 position);
void Release(int pointerId, Vec2 position);
// UTF-8 for the text input that was pressed last; '\b' rubs out a character.
void Type(const std::string& text);
void SetRawAxes(Vec2 axes);

}  // namespace Input

namespace detail {
void DeliverInput();
void ReleaseAllPointers();
}  // namespace detail

}  // namespace engine
