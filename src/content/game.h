#pragma once

#include <vector>

#include "content/level/level.h"
#include "engine/application.h"

namespace content {

// The whole application, with a scene for each level.
engine::Application MakeGame(const std::vector<Level>& levels);

// The whole application round these level scenes: what is kept across loads, and the boot scene.
engine::Application MakeGameOfScenes(const std::vector<engine::SceneDescription>& levelScenes);

}  // namespace content
