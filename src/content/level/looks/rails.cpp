#include <fmt/format.h>

#include <cmath>

#include "content/level/looks.h"
#include "content/mesh_builder.h"
#include "content/palette.h"

using namespace engine;

namespace content::looks {
namespace {

using namespace palette;

// The way of the train through a cell: from one edge, bent towards the middle, to another.
struct Way {
    Vec3 entry;
    Vec3 exit;

    std::string Name(const char* what) const {
        const Vector3Int from = glm::round(entry * 100.0f);
        const Vector3Int to = glm::round(exit * 100.0f);
        return fmt::format("{} {} {} {}", what, from.x, from.z, to.z);
    }

    Vec3 Heading(float t) const { return Normalized(t * exit - (1 - t) * entry); }

    // `across` is to the right of the way, and up.
    Vec3 Point(float t, Vec2 across = Vec2(0)) const {
        return (1 - t) * (1 - t) * entry + t * t * exit + glm::cross(kUp, Heading(t)) * across.x +
               kUp * across.y;
    }

    // Draws a cross-section, listed from left to right, along the way. It ends square to the cell's edges,
    // which is what makes neighbouring pieces meet.
    void Sweep(MeshBuilder& mesh, const std::vector<Vec2>& section, Color color) const {
        const int stretches = glm::dot(Heading(0), Heading(1)) > 0.99f ? 1 : 6;
        for (int i = 0; i < stretches; ++i) {
            const float from = static_cast<float>(i) / static_cast<float>(stretches);
            const float to = static_cast<float>(i + 1) / static_cast<float>(stretches);
            for (std::size_t k = 1; k < section.size(); ++k) {
                mesh.Face({Point(from, section[k - 1]), Point(to, section[k - 1]), Point(to, section[k]),
                           Point(from, section[k])},
                          color);
            }
        }
    }

    // Sets `count` boxes along the way, evenly also across the joints.
    void Line(MeshBuilder& mesh, int count, Vec2 across, Vec3 size, Color color) const {
        for (int i = 0; i < count; ++i) {
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            mesh.Group([&](MeshBuilder& box) {
                box.At(Point(t, across), ToEuler(LookRotation(Heading(t)))).Box(kZero, size, color);
            });
        }
    }
};

}  // namespace

MeshPtr Rails(Vec3 entry, Vec3 exit) {
    const Way way{entry, exit};
    return SharedMesh(way.Name("Rails"), [&](MeshBuilder& mesh) {
        constexpr float kSleeperGap = 0.52f;
        mesh.At({0, -kPieceHeight, 0});
        way.Sweep(mesh, {{-0.68f, 0.015f}, {0.68f, 0.015f}}, Rgb(0xcfc6c4));
        const int sleepers = RoundToInt(glm::distance(entry, exit) / kSleeperGap + 0.3f);
        way.Line(mesh, sleepers, {0, 0.04f}, {1.14f, 0.06f, 0.22f}, Shade(kBark, 1.1f));
        for (const float x : {-0.38f, 0.38f}) {
            way.Sweep(mesh,
                      {{x - 0.07f, 0.05f}, {x - 0.045f, 0.15f}, {x + 0.045f, 0.15f}, {x + 0.07f, 0.05f}},
                      Shade(kIron, 1.15f));
        }
    });
}

MeshPtr Fence(Vec3 entry, Vec3 exit) {
    const Way way{entry, exit};
    return SharedMesh(way.Name("Fence"), [&](MeshBuilder& mesh) {
        constexpr float kLeft = -0.8f;
        way.Line(mesh, 2, {kLeft, 0.19f}, {0.12f, 0.38f, 0.12f}, Shade(kTimber, 0.85f));
        way.Sweep(mesh, {{kLeft - 0.04f, 0.19f}, {kLeft, 0.3f}, {kLeft + 0.04f, 0.19f}}, kTimber);
    });
}

}  // namespace content::looks
