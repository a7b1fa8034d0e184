#pragma once

#include "engine/scene/component.h"

namespace engine {

// Gives its node a rectangle, tied to the parent's by two anchors (fractions of it, y up). The node's own
// position is the rectangle's pivot, so moving the node and setting the anchored position are the same thing.
class RectTransform : public Component {
public:
    RectTransform();

    // The node's rectangle, which is added if it has none.
    static RectTransform& On(Node& node);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    // The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return Vec2(node.LocalPosition()) - _anchorPoint; }
    // What the size exceeds the span of the anchors by.
    Vec2 SizeDelta() const { return _sizeDelta; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size() const { return _rect.size; }
    // In the node's own space.
    const Rect& LocalRect() const { return _rect; }
    // The upright box round it; on a screen canvas, in pixels.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 point) const;

private:
    void OnParentChanged() override { Fit(); }
    void Fit();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100};
    Vec2 _anchorPoint{0};  // in the parent's space
    Rect _rect;
};

// The upright box round a rectangle of a node's own space.
Rect WorldBoxOf(const Node& node, const Rect& local);

// Lines its active children up in a row or a column.
class LayoutGroup : public Component {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Vertical;  // left to right, or top to bottom
    float spacing = 0;
    // The children share the whole rectangle evenly. Otherwise they keep their length along the line and
    // only fill its breadth.
    bool expand = false;

    // Done in every frame anyway; call it to read the places at once.
    void Arrange();

private:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

}  // namespace engine
