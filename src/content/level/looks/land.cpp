/*
 * Draws the ground of the cells and dresses the land or water round them. AddScenery swaps the
 * mesh of a cell's terrain for a pond or a raised bank, and may put a prop on the bank.
 * AddOutskirts walks the places without a cell, in and around the map, and scatters props there.
 * Both take their random numbers from a source made from the place, and pass it on to AddProp,
 * which draws further from it, so adding or moving a draw changes what follows at that place.
 */
#include <fmt/format.h>

#include <cmath>

#include "content/level/looks.h"
#include "content/level/map.h"
#include "content/mesh_builder.h"
#include "content/palette.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/map/visual_settings.h"

using namespace engine;

namespace content::looks {
namespace {

using namespace palette;
using palette::kWhite;

// The sides reach below kPlainHeight, -0.45, so no gap shows under a tile at the edge of the map.
constexpr float kTileDepth = 0.7f;
constexpr float kBankStep = 0.3f;
constexpr Color kFrost = Rgb(0xc9def5);

// A slab with a bevelled top at that height. Slabs of neighbouring cells meet below their bevels.
void AddSlab(MeshBuilder& mesh, bool isHex, float height, float bevel, Color top, Color side) {
    const int sides = isHex ? 6 : 4;
    // Turns the distance to an edge into the distance to a corner: about 1.157 for a hexagon and
    // 1.417 for a square. The extra 0.002 lets tiles that are 2 apart overlap slightly instead of
    // leaving a slit.
    const float radius = 1.002f / std::cos(kPi / static_cast<float>(sides));
    mesh.Sleeve({{radius, -kTileDepth}, {radius, height - bevel}}, sides, side);
    // The bevel goes inwards 1.6 times as far as it rises, so a bank's bevel of 0.13 narrows the
    // top by 0.208.
    mesh.Sleeve({{radius, height - bevel}, {radius - 1.6f * bevel, height}}, sides, top);
    mesh.Lid({radius - 1.6f * bevel, height}, sides, top);
}

MeshPtr Bank(bool isHex, int steps) {
    return SharedMesh(fmt::format("Bank {} {}", isHex, steps), [&](MeshBuilder& mesh) {
        AddSlab(mesh, isHex, kBankStep * static_cast<float>(steps), 0.13f, kWhite, Rgb(0xa9c8ee));
    });
}

MeshPtr FrozenPond(bool isHex) {
    return SharedMesh(fmt::format("Pond {}", isHex),
                      [&](MeshBuilder& mesh) { AddSlab(mesh, isHex, 0, 0.03f, kIce, kIce); });
}

// Pale all over, so that nobody takes it for a tree that can be cut.
MeshPtr FrostedFir() {
    return SharedMesh("Frosted fir", [](MeshBuilder& mesh) {
        mesh.Sleeve({{0.75f, 0.1f}, {0.3f, 0.95f}}, 5, Shade(kFrost, 0.9f));
        // Each tier starts below the top of the one beneath and hides its open end. The turn of 36
        // degrees is half a side of a pentagon, which sets the corners of this tier between those
        // of its neighbours.
        mesh.At(kZero, {0, 36, 0}).Sleeve({{0.56f, 0.75f}, {0.2f, 1.45f}}, 5, kFrost);
        mesh.At(kZero).Sleeve({{0.38f, 1.3f}, {0, 2}}, 5, kSnow);
    });
}

MeshPtr Drift() {
    return SharedMesh("Drift", [](MeshBuilder& mesh) {
        mesh.At(kZero, kZero, {1, 1, 0.75f}).Sleeve({{0.85f, 0}, {0.5f, 0.3f}, {0, 0.42f}}, 6, kSnow);
        mesh.At({0.55f, 0, -0.4f}).Sleeve({{0.42f, 0}, {0.25f, 0.2f}, {0, 0.26f}}, 5, kSnow);
    });
}

MeshPtr Snowman() {
    return SharedMesh("Snowman", [](MeshBuilder& mesh) {
        // The lower ball reaches down to -0.1, so the snowman sits in the snow rather than on a
        // single point.
        mesh.At({0, 0.35f, 0}).Ball(0.45f, 7, kWhite).At({0, 0.95f, 0}).Ball(0.3f, 7, kWhite);
        mesh.At({0, 0.7f, 0}).Cylinder(0.3f, 0.1f, 7, kRed);
        mesh.At({0, 1.17f, 0}).Lathe({{0.3f, 0}, {0.18f, 0.05f}, {0.18f, 0.3f}}, 6, kInk);
        // Tipped to point along -z, which makes that the snowman's front.
        mesh.At({0, 0.96f, -0.25f}, {-90, 0, 0}).Cone(0.07f, 0.35f, 4, kEmber);
    });
}

MeshPtr Floe() {
    return SharedMesh("Floe", [](MeshBuilder& mesh) {
        mesh.At(kZero, kZero, {1, 1, 0.7f})
            .Sleeve({{0.8f, 0}, {0.72f, 0.14f}}, 5, kIce)
            .Lid({0.72f, 0.14f}, 5, kSnow);
    });
}

void AddProp(Node& parent, Vec3 position, const MeshPtr& mesh, float size, RandomSource& chance) {
    Node& prop =
        parent.AddChild("Prop", position + Vec3(chance.Range(-0.25f, 0.25f), 0, chance.Range(-0.25f, 0.25f)));
    prop.SetLocalEuler({0, chance.Range(-40.0f, 40.0f), 0});
    // For a size of 1.3, the scale falls between 1.04 and about 1.5.
    prop.SetLocalScale(size * chance.Range(0.8f, 1.15f));
    AddMesh(prop, mesh).node.Add<RecieveMaterialFromVisualSettings>();
}

bool IsBesidePlay(const Level& level, Level::Place place) {
    // Runs over a 3 by 3 block: i = 0 is the offset (-1, -1), 4 the place itself and 8 (1, 1).
    // Diagonal neighbours count too.
    for (int i = 0; i < 9; ++i) {
        const char letter = level.SymbolAt(place + Level::Place(i % 3 - 1, i / 3 - 1));
        if (letter != symbol::kLocked && letter != symbol::kNoCell) return true;
    }
    return false;
}

}  // namespace

MeshPtr Terrain(bool isHex, int variant) {
    return SharedMesh(fmt::format("Terrain {} {}", isHex, variant), [&](MeshBuilder& mesh) {
        AddSlab(mesh, isHex, 0, 0.025f, Shade(kWhite, 1 - 0.018f * static_cast<float>(variant)), kFrost);
    });
}

MaterialPtr GroundMaterial() {
    MaterialPtr ground = MakeMaterial(Shader::Blend, kSnow, kGrass);
    ground->parametersName = "_BlendingContrast";
    ground->parameters = {15, 15, 15, -40};
    return ground;
}

void AddScenery(GridObject& cell, const Level& level) {
    // The terrain transform must be set and hold a MeshRenderer before this is called.
    auto& ground = *cell._terrainTransform->Get<MeshRenderer>();
    if (cell.type == GridObjectType::Isthmus) ground.mesh = FrozenPond(level.isHex);
    if (cell.type != GridObjectType::Locked) return;

    // The bank is low where the train may come by, and rises behind that.
    RandomSource chance = ChanceAt(PlaceOf(cell));
    const bool isLow = IsBesidePlay(level, PlaceOf(cell));
    // A low bank skips this draw, so the roll below is its first number but the second for a high
    // one.
    const int steps = isLow ? 1 : chance.Range(2, 4);
    ground.mesh = Bank(level.isHex, steps);
    ground.castsShadows = true;

    const Vec3 top = kUp * kBankStep * static_cast<float>(steps);
    const int roll = chance.Range(0, 100);
    // Rolls 0 to 3 give a snowman, 4 to 21 a drift and 22 to 61 a fir, but the last on high banks
    // alone: a low bank that rolls 30 stays bare, which keeps tall props away from play.
    if (roll < 4) {
        AddProp(cell.node, top, Snowman(), 1, chance);
    } else if (roll < 22) {
        AddProp(cell.node, top, Drift(), 0.8f, chance);
    } else if (roll < 62 && !isLow) {
        AddProp(cell.node, top, FrostedFir(), 1, chance);
    }
}

void AddOutskirts(Node& parent, const Level& level) {
    constexpr int kMargin = 9;
    Node& outskirts = parent.AddChild("Outskirts", {0, kPlainHeight, 0});
    for (int z = -kMargin; z < level.Length() + kMargin; ++z) {
        for (int x = -kMargin; x < level.Width() + kMargin; ++x) {
            // The margin takes x and z below zero and past the map's size, so SymbolAt has to
            // answer kNoCell out there for props to appear.
            if (level.SymbolAt({x, z}) != symbol::kNoCell) continue;
            RandomSource chance = ChanceAt({x, z});
            const int roll = chance.Range(0, 100);
            // One roll decides both whether something lies here and what. On land, below 10 is a
            // drift, 10 to 41 a fir and the rest nothing. On water, below 9 is a floe.
            if (roll >= (level.hasWater ? 9 : 42)) continue;
            const MeshPtr mesh = level.hasWater ? Floe() : roll < 10 ? Drift() : FrostedFir();
            AddProp(outskirts, level.PositionOf({x, z}), mesh, 1.3f, chance);
        }
    }
}

}  // namespace content::looks
