/*
 * Turns anchors, pivot and size delta into a rectangle in the node's own space. The setters of
 * those three end in Fit, which reads the parent's rectangle, moves the node if its anchor point
 * has shifted and refits the children, so a change runs down the tree. LayoutGroup places its
 * items through the same setters.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform::RectTransform() {
    Fit();
}

RectTransform& RectTransform::On(Node& node) {
    auto* rect = node.Get<RectTransform>();
    return rect ? *rect : node.Add<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Fit();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Fit();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    node.SetLocalPosition({_anchorPoint + position, node.LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Fit();
}

Rect RectTransform::WorldRect() const {
    return WorldBoxOf(node, _rect);
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const Vec3 scale = node.WorldScale();
    // A scale of zero flattens the rectangle, and then no world point can be mapped back into it.
    return scale.x != 0 && scale.y != 0 && _rect.Contains(node.ToLocal({point, 0}));
}

void RectTransform::Fit() {
    const RectTransform* parent = node.Parent() ? node.Parent()->Get<RectTransform>() : nullptr;
    const Rect outer = parent ? parent->_rect : Rect{};
    const Vec2 anchorPoint = outer.min + outer.size * glm::mix(_anchorMin, _anchorMax, _pivot);
    if (anchorPoint != _anchorPoint) {
        // Read before _anchorPoint changes, as it is measured from it. The node then moves with
        // its anchors and keeps its offset.
        const Vec2 position = AnchoredPosition();
        _anchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }

    // Anchors 0 and 1 in an outer width of 200 with a delta of -20 give 180. Equal anchors leave
    // the delta alone.
    const Vec2 size = outer.size * (_anchorMax - _anchorMin) + _sizeDelta;
    const Rect rect{-_pivot * size, size};
    // The children's fit takes nothing but this rectangle from here, so an unchanged one ends the
    // descent.
    if (std::exchange(_rect, rect) == rect) return;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (auto* child = node.Child(i).Get<RectTransform>()) child->Fit();
    }
}

Rect WorldBoxOf(const Node& node, const Rect& local) {
    Extent extent;
    // Under rotation any corner can be the outermost, so two opposite ones would not do.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        extent.Include(node.ToWorld({local.min + corner * local.size, 0}));
    return {extent.low, extent.Size()};
}

void LayoutGroup::Arrange() {
    std::vector<RectTransform*> items;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        auto* item = node.Child(i).Get<RectTransform>();
        if (item && item->node.IsActiveSelf()) items.push_back(item);
    }
    const bool horizontal = direction == Direction::Horizontal;
    const int axis = horizontal ? 0 : 1;
    const auto count = static_cast<float>(items.size());
    const Vec2 room = Ref(node.Get<RectTransform>())->Size();

    float used = 0;
    for (RectTransform* item : items) {
        Vec2 size = room;
        // Read before SetAnchors, which can change the size. A room of 320 with spacing 10 and
        // three items gives (320 - 20) / 3 = 100 each, starting at 0, 110 and 220.
        size[axis] = expand ? (room[axis] - spacing * (count - 1)) / count : item->Size()[axis];
        item->SetAnchors({0, 1}, {0, 1});
        item->SetSizeDelta(size);
        const Vec2 topLeft = horizontal ? Vec2(used, 0) : Vec2(0, -used);
        // Goes from the top left corner to the pivot: a size of (100, 40) and a centred pivot add
        // (50, -20).
        item->SetAnchoredPosition(topLeft + size * (item->Pivot() - Vec2(0, 1)));
        used += size[axis] + spacing;
    }
}

}  // namespace engine
