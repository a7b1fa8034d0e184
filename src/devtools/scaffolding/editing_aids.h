#pragma once

#include "engine/scene/component.h"

namespace engine {
class Gizmos;
}

// Shows the bounds of the collider on its node.
class ColliderBoundsGizmo : public engine::Component {
public:
    engine::Ref<engine::Collider> objCollider;
    bool isGet = false;  // the collider has been looked up

    void OnDrawGizmos(engine::Gizmos& gizmos) const;

private:
    void OnValidate() override;
};

// A heading in a scene's hierarchy. Nothing stays nested under it.
class Spliter : public engine::Component {
public:
    engine::Color textColor = engine::kWhite;
    engine::Color backgroundColor{0, 0, 0, 1};
    engine::Vec2 textAlignment{0.5f};  // as a text's
    bool extend = false;

    engine::Color TextColor() const { return textColor; }
    engine::Color BackgroundColor() const { return backgroundColor; }
    engine::Vec2 TextAlignment() const { return textAlignment; }
    bool Extend() const { return extend; }

    void DetachChildren();

private:
    void Update() override { DetachChildren(); }
};
