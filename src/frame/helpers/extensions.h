#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "frame/helpers/serializable.h"

namespace Extensions {

inline engine::Color WithAlpha(engine::Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

inline engine::Vec3 WithZ(engine::Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

// From range.x to range.y, both included.
float GetRandom(engine::Vec2 range);

// Stops at the limits of an int.
int SaturatingAdd(int a, int b);

void SetActive(engine::Node& object);
void SetActive(engine::Component& component);
void SetInactive(engine::Node& object);
void SetInactive(engine::Component& component);

// Null if its node has none.
engine::RectTransform* GetRectTransform(const engine::Component& component);

// Starts them all now. The result ends when the last of them has.
engine::Routine WaitAll(engine::Component& owner, std::vector<engine::Routine> routines);

// Seeded from the clock, so using it leaves the game's own randomness alone.
engine::RandomSource FreshRandomSource();

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    engine::RandomSource random = FreshRandomSource();
    for (int n = static_cast<int>(list.size()) - 1; n >= 1; --n) {
        std::swap(list[random.Range(0, n + 1)], list[n]);
    }
    return list;
}

inline ColorSerializable ToColorSerializable(engine::Color color) {
    return ColorSerializable(color);
}

inline QuaternionSerializable ToQuaternionSerializable(engine::Quat rotation) {
    return QuaternionSerializable(rotation);
}

inline Vector2Serializable ToVector2Serializable(engine::Vec2 vector) {
    return Vector2Serializable(vector);
}

inline Vector3Serializable ToVector3Serializable(engine::Vec3 vector) {
    return Vector3Serializable(vector);
}

}  // namespace Extensions
