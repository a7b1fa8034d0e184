#pragma once

#include <vector>

#include "content/level/level.h"
#include "engine/fwd.h"

namespace content {

void BuildLevel(engine::Node& root, const Level& level);

// The sun, the land or water round the map, and the changer that gives them each level's look. They are kept
// across loads.
void BuildSurroundings(engine::Node& root, const std::vector<Level>& levels);

}  // namespace content
