/*
 * Turns each press and release on the input surface into a stroke and names its direction twice,
 * once among four and once among eight. BeginStroke stores where the pointer went down, and
 * EndStroke reads where it came up and raises both events. Construct must run before the component
 * is enabled, because OnEnable subscribes through the input system it stores.
 */
#include "frame/input/swipe_system.h"

#include <array>
#include <span>

#include "frame/input/input_system.h"

using namespace engine;

namespace {

struct Reference {
    SwipeDirection direction;
    Vec2 vector;
};

// Tested in this order. The diagonals are longer than 1, so they catch whatever the axes leave.
constexpr std::array<Reference, 8> kReferences{{
    {SwipeDirection::Up, {0, 1}},
    {SwipeDirection::Down, {0, -1}},
    {SwipeDirection::Left, {-1, 0}},
    {SwipeDirection::Right, {1, 0}},
    {SwipeDirection::UpRight, {1, 1}},
    {SwipeDirection::UpLeft, {-1, 1}},
    {SwipeDirection::DownLeft, {-1, -1}},
    {SwipeDirection::DownRight, {1, -1}},
}};
constexpr float kFourWayCosine = 0.707f;   // 45 degrees
constexpr float kEightWayCosine = 0.906f;  // 25 degrees

// The first match wins, so order matters. With the eight-way threshold, a stroke 20 degrees right
// of up scores 0.94 against Up and stops there, though UpRight would score 1.28. At 30 degrees Up
// scores only 0.87, and UpRight takes it with 1.37.
SwipeDirection Classify(Vec2 stroke, std::span<const Reference> references, float threshold) {
    for (const Reference& reference : references) {
        if (glm::dot(stroke, reference.vector) > threshold) return reference.direction;
    }
    return SwipeDirection::None;
}

}  // namespace

void SwipeSystem::Construct(InputSystem& inputSystem) {
    _inputSystem = inputSystem;
}

void SwipeSystem::OnEnable() {
    _inputSystem->OnTouch.Add(this, &SwipeSystem::BeginStroke);
    _inputSystem->OnRelease.Add(this, &SwipeSystem::EndStroke);
}

void SwipeSystem::OnDisable() {
    _inputSystem->OnTouch.Remove(this, &SwipeSystem::BeginStroke);
    _inputSystem->OnRelease.Remove(this, &SwipeSystem::EndStroke);
}

void SwipeSystem::BeginStroke() {
    _startTouchPosition = Vec3(Input::PointerPosition(), 0);
}

void SwipeSystem::EndStroke() {
    _endTouchPosition = Vec3(Input::PointerPosition(), 0);
    const Vec2 start(_startTouchPosition), end(_endTouchPosition);
    // Scaled to length 1, so that the dot product with an axis is the cosine of the angle between
    // them, however long the stroke was.
    const Vec2 stroke(Normalized(_endTouchPosition - _startTouchPosition));
    OnFourSwipe.Raise({start, end, Classify(stroke, std::span(kReferences).first(4), kFourWayCosine)});
    OnEightSwipe.Raise({start, end, Classify(stroke, kReferences, kEightWayCosine)});
}
