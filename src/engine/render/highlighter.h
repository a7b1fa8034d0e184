#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// Makes meshes stand out with a glowing rim and a wash of colour.
class Highlighter : public Renderer {
public:
    bool highlighted = false;

    bool outerGlow = false;
    Color outerGlowColor = kWhite;
    float blurSize = 0.01f;   // the rim's width, as a fraction of the distance to the camera
    float blurThickness = 1;  // how solid the rim is, from 0 to 1

    bool overlay = false;
    Color overlayColor{1, 1, 1, 0.1f};

    // The mesh renderers on and below its node become what it highlights.
    void CollectRenderers();

    void Draw(DrawList& list) const override;

private:
    struct Target {
        Ref<MeshRenderer> renderer;
        MeshPtr hull;  // the mesh inside out, so that only the part behind the original shows
    };

    void DrawRim(DrawList& list, const Target& target) const;

    std::vector<Target> _targets;
};

}  // namespace engine
