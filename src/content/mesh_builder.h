#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace content {

// Puts a flat-shaded mesh together from a few coloured shapes.
//
//     MeshBuilder().Box({0, 0.5f, 0}, {1, 1, 1}, kTimber).At({0, 1, 0}).Cone(0.9f, 0.6f, 4,
//     kRed).Finish("Hut")
class MeshBuilder {
public:
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;
    using Color = engine::Color;

    // Places the shapes that follow, until the next call.
    MeshBuilder& At(Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1));
    // Adds what `build` makes as one piece, at the present place.
    MeshBuilder& Group(const std::function<void(MeshBuilder&)>& build);

    // Convex, and clockwise from the front.
    MeshBuilder& Face(const std::vector<Vec3>& corners, Color color);
    MeshBuilder& Box(Vec3 center, Vec3 size, Color color);
    // Turns (radius, height) points, listed from the bottom up, round the y axis.
    MeshBuilder& Sleeve(const std::vector<Vec2>& profile, int sides, Color color);
    // Closes the top of a sleeve that ends in that point.
    MeshBuilder& Lid(Vec2 rim, int sides, Color color);
    // A sleeve that is closed at both ends.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides, Color color);
    // These two stand on the origin.
    MeshBuilder& Cylinder(float radius, float height, int sides, Color color);
    MeshBuilder& Cone(float radius, float height, int sides, Color color);
    // Round the origin.
    MeshBuilder& Ball(float radius, int sides, Color color);
    // A convex (x, y) outline, clockwise, made `depth` thick along z round the origin.
    MeshBuilder& Prism(const std::vector<Vec2>& outline, float depth, Color color);

    engine::MeshPtr Finish(std::string name);

private:
    engine::Mat4 _group{1};
    engine::Mat4 _place{1};
    engine::Mesh _mesh;
};

// The mesh of that name, built at the first request of the run. Sharing a mesh is what lets its renderers be
// drawn in one call.
engine::MeshPtr SharedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& build);

// A new material; one with an alpha below 1, or a puff, is transparent.
engine::MaterialPtr MakeMaterial(engine::Shader shader, engine::Color color = engine::kWhite,
                                 engine::Color secondColor = {0, 0, 0, 1});

// Without a material, the mesh shows its own colours, lit.
engine::MeshRenderer& AddMesh(engine::Node& node, engine::MeshPtr mesh, engine::MaterialPtr material = {});

}  // namespace content
