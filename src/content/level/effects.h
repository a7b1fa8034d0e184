#pragma once

#include <string>

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "gameplay/fwd.h"
#include "gameplay/objects/resource_type.h"

// Flashes, particles and pop-ups. Each template returned is a new one, with a pool of its own.
namespace content::effects {

using Burst = engine::Template<engine::ParticleSystem>;

// Puts a mesh on the node that flashes in that colour.
Flicker& AddFlashing(engine::Node& node, engine::MeshPtr mesh, engine::Color flash = {1, 1, 1, 0.7f});

// What flies off a resource of that material when it is hit.
Burst Chips(ResourceType cargo);
Burst Puff(engine::Color color);
// On a cell that thaws.
Burst Thaw();
Burst Confetti();

// Each of these is put on the node. Sparkles and snow wait to be played.
engine::ParticleSystem& AddSparkles(engine::Node& node, engine::Color color);
engine::ParticleSystem& AddSnowfall(engine::Node& node);
void AddSmoke(engine::Node& node);
void AddFogBank(engine::Node& node);
// Far outside a circle of radius 8, which the grid scales to the cleared land.
void AddMistRing(engine::Node& node);

engine::Template<Coin> CoinPopUp();
engine::Template<FloatingText> FloatingLabel(std::string text, engine::Color color);
// A sign in the world that faces the camera. 100 of its units are one of the world's.
engine::Node& AddSign(engine::Node& parent, engine::Vec3 localPosition);

}  // namespace content::effects
