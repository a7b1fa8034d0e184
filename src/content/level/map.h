#pragma once

#include "content/level/level.h"
#include "engine/scene/node.h"
#include "gameplay/fwd.h"

namespace content {

// The grid and its cells, with nothing on them.
GridController& AddBareMap(engine::Node& parent, const Level& level);

Level::Place PlaceOf(const GridObject& cell);

}  // namespace content
