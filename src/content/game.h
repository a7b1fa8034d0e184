#pragma once

#include <vector>

#include "engine/application.h"

namespace content {

// The whole application round these level scenes: what is kept across loads, and the boot scene.
engine::Application MakeGameOfScenes(const std::vector<engine::SceneDescription>& levelScenes);

}  // namespace content
