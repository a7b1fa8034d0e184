/*
 * Draws the engine, the cargo holder, the carriages and the saw blades. Carriage and Blade take a
 * level from 1 to 10, which sets their colour and size, and add details as it grows. The Add
 * helpers share one builder whose placement carries over from shape to shape: AddAxle and AddHull
 * put it back at the origin, while AddBoiler leaves it at the chimney and AddSaw draws wherever it
 * stands. Mind this when reordering calls.
 */
#include <fmt/format.h>

#include <array>
#include <cmath>

#include "content/level/looks.h"
#include "content/mesh_builder.h"
#include "content/palette.h"

using namespace engine;

namespace content::looks {
namespace {

using namespace palette;
using palette::kWhite;

constexpr std::array kLevelColors{kBlue, kGreen, kViolet, kEmber,        kPink,
                                  kTeal, kGold,  kRed,    Rgb(0x3a3f9e), kPaper};
constexpr Vec3 kAlongZ{90, 0, 0};

Color ColorOfLevel(int level) {
    // A level outside 1 to 10 throws here, and that includes 0, whose index wraps round to a huge
    // number.
    return kLevelColors.at(static_cast<std::size_t>(level - 1));
}

void AddAxle(MeshBuilder& mesh, float z, float radius, Color hub) {
    for (const float side : {-1.0f, 1.0f}) {
        // The height includes the radius, so wheels of different sizes all reach down to y = 0.13.
        // The turn by `side` points each wheel's outer face, and with it the hub, away from the
        // train.
        mesh.At({0.36f * side, 0.13f + radius, z}, {0, 0, -90 * side});
        mesh.Cylinder(radius, 0.22f, 8, kInk).Lid({radius * 0.55f, 0.23f}, 6, hub);
    }
    mesh.At(kZero);
}

// A box with its upper edges cut off along its length.
void AddHull(MeshBuilder& mesh, Vec3 foot, Vec3 size, float cut, Color color) {
    const float x = size.x / 2;
    // For the cab's roof, 1.2 wide and 0.17 high with a cut of 0.13, the walls rise to 0.04 and
    // the flat top runs from -0.47 to 0.47. The cut must stay below the height and half the width,
    // or the outline crosses itself.
    mesh.At(foot).Prism(
        {{-x, 0}, {-x, size.y - cut}, {cut - x, size.y}, {x - cut, size.y}, {x, size.y - cut}, {x, 0}},
        size.z, color);
    mesh.At(kZero);
}

void AddBoiler(MeshBuilder& mesh) {
    mesh.At({0, 0.92f, 0.55f}, kAlongZ).Lathe({{0.42f, 0}, {0.42f, 0.85f}}, 10, kRed);
    for (const float z : {0.8f, 1.3f}) mesh.At({0, 0.92f, z}, kAlongZ).Cylinder(0.445f, 0.09f, 10, kGold);
    mesh.At({0, 0.92f, 1.4f}, kAlongZ).Lathe({{0.38f, 0}, {0.24f, 0.12f}}, 10, kIron);
    // Still in the placement of the boiler's front, where upwards means forwards, so this lamp
    // sticks out ahead.
    mesh.Lathe({{0.15f, 0.1f}, {0.15f, 0.2f}}, 8, Shade(kGold, 1.6f));
    // The origin is the chimney's mouth and the pipe is drawn downwards from it, so the chimney
    // follows kChimneyTop. Its foot, at y = 1.25, is sunk into the boiler, whose top is at 1.34.
    mesh.At(kChimneyTop).Lathe({{0.13f, -0.6f}, {0.15f, -0.3f}, {0.27f, -0.1f}}, 8, kIron);
    mesh.Lathe({{0.29f, -0.1f}, {0.29f, 0}}, 8, kGold).Lid({0.2f, 0.005f}, 8, kNight);
}

void AddCab(MeshBuilder& mesh) {
    mesh.At(kZero).Box({0, 1.02f, 0.36f}, {1.02f, 0.96f, 0.56f}, kRed);
    // The panes are boxes slightly larger than the cab in one direction: the first shows 0.01 at
    // the sides, the second 0.01 at the front and back.
    mesh.Box({0, 1.24f, 0.36f}, {1.04f, 0.3f, 0.34f}, kIce)
        .Box({0, 1.36f, 0.36f}, {0.74f, 0.18f, 0.58f}, kIce);
    AddHull(mesh, {0, 1.5f, 0.39f}, {1.2f, 0.17f, 0.68f}, 0.13f, kInk);
}

void AddSaw(MeshBuilder& mesh, float radius, int teeth, Color steel, Color tips) {
    const float step = 2 * kPi / static_cast<float>(teeth);
    const auto at = [](float angle, float distance) {
        return Vec3(std::sin(angle), 0, std::cos(angle)) * distance;
    };
    mesh.Lathe({{radius * 0.8f, -0.03f}, {radius * 0.8f, 0.01f}, {radius * 0.3f, 0.06f}}, teeth, steel);
    for (int i = 0; i < teeth; ++i) {
        const float angle = step * (static_cast<float>(i) + 0.5f);
        // The tip stands above one end of the tooth's base, not its middle, so all the teeth lean
        // the same way round.
        mesh.Face({at(angle, radius * 0.78f), at(angle, radius * 1.05f), at(angle + step, radius * 0.78f)},
                  tips);
    }
}

}  // namespace

MaterialPtr VividMaterial() {
    // Factors above 1 brighten the mesh's own colours, red the most.
    return MakeMaterial(Shader::Lit, {1.14f, 1.08f, 1.04f, 1});
}

MeshPtr Head() {
    return SharedMesh("Head", [](MeshBuilder& mesh) {
        mesh.Box({0, 0.46f, 0.22f}, {0.86f, 0.2f, 2.5f}, kIron)
            .Box({0, 0.63f, -0.48f}, {1.06f, 0.18f, 1.12f}, kRed);
        mesh.Box({0, 0.58f, 0.8f}, {1.1f, 0.07f, 1.4f}, kGold);
        AddBoiler(mesh);
        AddCab(mesh);
        // The plough.
        mesh.At({0, 0.16f, 1.42f}, kZero, {1, 1, 0.62f}).Lathe({{0.66f, 0}, {0.3f, 0.4f}}, 6, kGold);
        AddAxle(mesh, 1.05f, 0.2f, kGold);
        AddAxle(mesh, 0.36f, 0.31f, kGold);
        AddAxle(mesh, -0.62f, 0.22f, kGold);
    });
}

MeshPtr CargoHolder() {
    return SharedMesh("Holder", [](MeshBuilder& mesh) {
        mesh.Box({0, -0.03f, 0}, {1.16f, 0.06f, 1.16f}, Shade(kRed, 0.6f));
        // Each quarter turn adds one wall and the post at its end, which closes the square.
        for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
            mesh.At(kZero, {0, turn, 0}).Box({0, 0.07f, 0.58f}, {1.16f, 0.2f, 0.07f}, kRed);
            mesh.Box({0.58f, 0.12f, 0.58f}, {0.13f, 0.34f, 0.13f}, kGold);
        }
    });
}

MeshPtr Carriage(int level) {
    return SharedMesh(fmt::format("Carriage {}", level), [level](MeshBuilder& mesh) {
        constexpr int kMostStuds = 5;
        const Color color = ColorOfLevel(level);
        const bool isGrand = level > kMostStuds;
        const float roof = 1.06f + 0.025f * static_cast<float>(level);
        mesh.Box({0, 0.42f, 0}, {0.84f, 0.2f, 1.46f}, kIron).Box({0, 0.42f, 0}, {0.18f, 0.1f, 2}, kInk);
        AddAxle(mesh, 0.46f, 0.19f, color);
        AddAxle(mesh, -0.46f, 0.19f, color);
        AddHull(mesh, {0, 0.58f, 0}, {1.08f, roof - 0.58f, 1.4f}, 0.2f, color);
        for (const float z : {-0.64f, 0.64f}) {
            // Starting 0.02 lower and being 0.05 taller, the end frames rise 0.03 above the roof.
            AddHull(mesh, {0, 0.56f, z}, {1.14f, roof - 0.53f, 0.16f}, 0.21f,
                    isGrand ? kGold : Shade(color, 0.62f));
        }
        // The studs count the level: one to five, and again in gems.
        const int studs = (level - 1) % kMostStuds + 1;
        // Levels 5, 6 and 7 give 5, 1 and 2 studs. A single one goes in the middle, as the circle
        // would put it at one end.
        for (int i = 0; i < studs; ++i) {
            const float turn = 2 * kPi * static_cast<float>(i) / static_cast<float>(studs);
            const Vec3 offset = studs == 1 ? kZero : Vec3(0.22f * std::sin(turn), 0, 0.32f * std::cos(turn));
            mesh.At(offset + kUp * roof)
                .Sleeve({{0.12f, 0}, {0.14f, 0.07f}, {0, isGrand ? 0.3f : 0.14f}}, 5,
                        isGrand ? kIce : kWhite);
        }
    });
}

MeshPtr Blade(int level) {
    return SharedMesh(fmt::format("Blade {}", level), [level](MeshBuilder& mesh) {
        const Color color = ColorOfLevel(level);
        // Grows from 0.775 at level 1 to 1.09 at level 10. The teeth go from 7 to 17 and stay odd,
        // since an even number is added to 7.
        const float radius = 0.74f + 0.035f * static_cast<float>(level);
        // A swing is a quarter turn, which the count of teeth must not divide evenly, or it wouldn't show.
        AddSaw(mesh, radius, 7 + 2 * (level / 2), Shade(kStone, 1.25f),
               Shade(level == 1 ? kIron : color, 0.85f));
        // From level 5 a second, smaller saw sits above the first.
        if (level >= 5) AddSaw(mesh.At({0, 0.12f, 0}), radius * 0.62f, 7, level >= 8 ? kGold : kSteel, kIron);
        mesh.At(kZero).Lathe({{0.24f, 0}, {0.18f, 0.24f}}, 6, color);
    });
}

}  // namespace content::looks
