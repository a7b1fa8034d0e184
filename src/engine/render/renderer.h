#pragma once

#include <deque>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

// Something in the 3D picture.
class Renderer : public Component {
public:
    MeshPtr mesh;
    // One for each submesh; any further ones are drawn as more passes over the whole mesh.
    std::vector<MaterialPtr> materials;

    static const std::vector<Renderer*>& AllEnabled();

    // The first material, copied at the first call so that changing it affects only this renderer.
    Material& OwnMaterial();
    // Replaces the first material.
    void SetMaterial(MaterialPtr material);

    virtual void Draw(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t _indexInEnabled = 0;
    Ref<Material> _ownMaterial;
};

class MeshRenderer : public Renderer {
public:
    PropertyBlock properties;
    bool castsShadows = true;

    void Draw(DrawList& list) const override;
};

// Leaves a fading streak behind its node. The mesh is one link of it: a unit long, along z.
class TrailRenderer : public Renderer {
public:
    float time = 0.3f;  // seconds that a point lasts
    float width = 0.2f;

    void Draw(DrawList& list) const override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnDisable() override;
    void LateUpdate() override;

    std::deque<Point> _points;
};

}  // namespace engine
