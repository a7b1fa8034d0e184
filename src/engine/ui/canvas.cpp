/*
 * Walks the node tree under a canvas depth first, parents before children, handing alpha, raycast
 * blocking and the clip rectangle down. Hit testing runs that same walk over the enabled screen
 * canvases, bottom first, so the last graphic that matches is the top one. Screen canvases refit
 * themselves to the window when made, enabled and updated.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/machine/screen.h"
#include "engine/ui/graphics.h"

namespace engine {
namespace {

using Visit = std::function<void(Graphic&, const Canvas::Inherited&)>;

// `inherited` is a copy, so what a node changes reaches its children but not its siblings. Two
// nested groups of alpha 0.5 give 0.25.
void Walk(const Node& node, Canvas::Inherited inherited, const Visit& visit) {
    if (!node.IsActive()) return;
    if (const auto* group = node.Get<CanvasGroup>()) {
        inherited.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        inherited.blocksRaycasts &= group->blocksRaycasts;
    }
    if (auto* graphic = node.Get<Graphic>(); graphic && graphic->IsEnabled()) visit(*graphic, inherited);
    // Comes after the visit, so a mask doesn't cut the graphic on its own node.
    if (const auto* mask = node.Get<RectMask>()) {
        inherited.clip = inherited.clip ? inherited.clip->Intersection(mask->WorldRect()) : mask->WorldRect();
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), inherited, visit);
}

}  // namespace

Rect RectMask::WorldRect() const {
    const Rect& whole = Ref(node.Get<RectTransform>())->LocalRect();
    const Vec2 low(padding.left, padding.bottom);
    const Vec2 high(padding.right, padding.top);
    // A width of 100 with padding 10 left and 20 right leaves 70; too much padding leaves 0, not a
    // negative size.
    return WorldBoxOf(node, {whole.min + low, glm::max(whole.size - low - high, Vec2(0))});
}

Canvas::Canvas(Space canvasSpace, int order)
    : space(canvasSpace), sortingOrder(order), _rect(RectTransform::On(node)) {
    FitScreen();
}

std::vector<const Canvas*> Canvas::Sorted(Space space) {
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : Registry<Canvas>::All()) {
        if (canvas->space == space) canvases.push_back(canvas);
    }
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

Graphic* Canvas::GraphicAt(Vec2 point) {
    Graphic* top = nullptr;
    const Visit test = [&](Graphic& graphic, const Inherited& inherited) {
        if (!graphic.raycastTarget || !inherited.blocksRaycasts) return;
        if (inherited.clip && !inherited.clip->Contains(point)) return;
        if (graphic.rect.ContainsWorldPoint(point)) top = &graphic;
    };
    for (const Canvas* canvas : Sorted(Space::Screen)) canvas->ForEachGraphic(test);
    return top;
}

void Canvas::ForEachGraphic(const Visit& visit) const {
    Walk(node, {}, visit);
}

void Canvas::OnEnable() {
    Registry<Canvas>::Add(*this);
    FitScreen();
}

void Canvas::OnDisable() {
    Registry<Canvas>::Remove(*this);
}

void Canvas::FitScreen() {
    if (space != Space::Screen) return;
    const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
    // The smaller ratio wins, so the design size fits both ways: a 2160 by 1920 window gives
    // min(2, 1) = 1 and a canvas 2160 units wide.
    const float scale = std::min(screen.x / kDesignSize.x, screen.y / kDesignSize.y);
    node.SetLocalPosition({screen / 2.0f, 0});
    node.SetLocalScale(scale);
    if (_rect.SizeDelta() != screen / scale) _rect.SetSizeDelta(screen / scale);
}

}  // namespace engine
