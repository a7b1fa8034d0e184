/*
 * Copies the engine's colours, rotations and vectors into structs of plain floats and back, one
 * component at a time and without rounding or checks.
 */
#pragma once

#include "engine/core/math.h"

// The engine's values as plain records.

struct ColorSerializable {
    float r, g, b, a;

    explicit ColorSerializable(engine::Color color) : r(color.r), g(color.g), b(color.b), a(color.a) {}
    engine::Color ToColor() const { return {r, g, b, a}; }
};

struct QuaternionSerializable {
    float x, y, z, w;

    explicit QuaternionSerializable(engine::Quat turn) : x(turn.x), y(turn.y), z(turn.z), w(turn.w) {}
    // The engine's constructor takes w first, while the record keeps it last. A record of 0, 0, 0,
    // 1 therefore becomes {1, 0, 0, 0}.
    engine::Quat ToQuaternion() const { return {w, x, y, z}; }
};

struct Vector2Serializable {
    float x, y;

    explicit Vector2Serializable(engine::Vec2 vector) : x(vector.x), y(vector.y) {}
    engine::Vec2 ToVector3() const { return {x, y}; }
};

struct Vector3Serializable {
    float x, y, z;

    explicit Vector3Serializable(engine::Vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}
    engine::Vec3 ToVector3() const { return {x, y, z}; }
};
