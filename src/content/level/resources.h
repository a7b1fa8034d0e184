#pragma once

#include "engine/scene/template.h"
#include "gameplay/fwd.h"
#include "gameplay/objects/resource_type.h"

namespace content {

// A unit of cargo of that material.
engine::Template<ResourcePart> PartTemplate(ResourceType cargo);

// Asleep until its resource lets it go.
Zombie& AddZombie(engine::Node& parent);

}  // namespace content
