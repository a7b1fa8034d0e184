#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// Wire shapes in world space, for looking at what has no mesh. They stay until they are cleared.
class Gizmos : public Renderer {
public:
    struct WireBox {
        Bounds bounds;
        Color color;
    };

    void DrawWireCube(const Bounds& bounds, Color color) { _boxes.push_back({bounds, color}); }
    void Clear() { _boxes.clear(); }
    const std::vector<WireBox>& Boxes() const { return _boxes; }

    void Draw(DrawList& list) const override;

private:
    void Awake() override;

    std::vector<WireBox> _boxes;
};

}  // namespace engine
