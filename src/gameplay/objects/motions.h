#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Small movements that several level objects share.
namespace motions {

// Shrinks the node away and grows it again at that place. Gives the first half.
engine::Tween Reappear(engine::Node& node, engine::Vec3 localPosition);

// Drops whatever the node's own tweens were doing and scales a zone's marker to its new size.
void ResizeZone(engine::Node& node, engine::Vec3 scale);

// The squeeze of something that has been fed. One runs at a time, marked by `isRunning`, which must belong to
// `owner`. False if this one was dropped.
bool Punch(engine::Object& owner, bool& isRunning, engine::Node& node, const engine::Curve& curve);

// Grows the node by `amount` and takes that back again.
void Bump(engine::Node& node, float amount);

// A random point for something to land on or rise from: near `around`, and twice as high.
engine::Vec3 Scatter(engine::Vec3 around, engine::Vec2 range);

}  // namespace motions
