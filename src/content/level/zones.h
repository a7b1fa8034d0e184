#pragma once

#include "engine/scene/node.h"

namespace content {

// How far from a zone's middle the train's head can stop and still be in it, less the head's own radius.
inline constexpr float kZoneRadius = 1.2f;
// Zones hang this high above their cell.
inline constexpr float kZoneHeight = 0.25f;

// A ring of radius 1 on the ground.
void AddZoneMarker(engine::Node& node, engine::Color color);
// A marker, with the trigger that notices the train's head.
void AddZone(engine::Node& node, engine::Color color);

}  // namespace content
