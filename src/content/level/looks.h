#pragma once

#include <vector>

#include "content/level/level.h"
#include "engine/fwd.h"
#include "gameplay/fwd.h"

// The meshes of a level, and the measures of them that its builders need. Things stand on y = 0 and face +z.
namespace content::looks {

using engine::MeshPtr;
using engine::Vec3;

inline constexpr int kTerrainVariants = 3;
MeshPtr Terrain(bool isHex, int variant);
engine::MaterialPtr GroundMaterial();
// Whatever stands on a cell that never opens.
void AddScenery(GridObject& cell, const Level& level);
// What lies about on the snow or water round the map.
inline constexpr float kPlainHeight = -0.45f;
void AddOutskirts(engine::Node& parent, const Level& level);

// From one edge of a cell, bent towards its middle, to another. Rails hang below a piece's node.
inline constexpr float kPieceHeight = 0.3f;
MeshPtr Rails(Vec3 entry, Vec3 exit);
MeshPtr Fence(Vec3 entry, Vec3 exit);

inline constexpr Vec3 kChimneyTop{0, 1.85f, 1.1f};
inline constexpr Vec3 kCargoFloor{0, 0.87f, -0.52f};
inline constexpr Vec3 kCargoSize{0.36f, 0.24f, 0.36f};
inline constexpr float kBladeHeight = 0.62f;
// For the train and the coins, which stand out in any light.
engine::MaterialPtr VividMaterial();
MeshPtr Head();
MeshPtr CargoHolder();
MeshPtr Carriage(int level);
MeshPtr Blade(int level);
// Round the origin. Of no material, it is a crafted part.
MeshPtr Cargo(ResourceType cargo);

// A kind without stages has one look.
MeshPtr ResourceStage(const ResourceKind& kind, int stage);

// Limbs hang from the origin.
inline constexpr Vec3 kZombieHip{0.14f, 0.5f, 0};
inline constexpr Vec3 kZombieShoulders{0, 1, 0};
MeshPtr ZombieBody();
MeshPtr ZombieArms();
MeshPtr ZombieLeg();

inline constexpr Vec3 kHopperPlace{0, 1.45f, 0};
MeshPtr Generator();
MeshPtr Hopper();
MeshPtr Flames();
MeshPtr Workbench();

MeshPtr Yard();
MeshPtr Site();
MeshPtr Building(std::size_t kind);
// The same, from the ground up.
std::vector<MeshPtr> BuildingPieces(std::size_t kind);

// Of radius 1.
MeshPtr ZoneRing();
MeshPtr ZoneDisc();
MeshPtr Coin();
// White, and a unit in size. The column stands on the origin.
MeshPtr Bit();
MeshPtr Quad();
MeshPtr Column();

}  // namespace content::looks
