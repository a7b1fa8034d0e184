#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

// Fades and switches everything on and below its node.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Cuts off what is below its node, on a screen canvas, at its own rectangle less the padding.
class RectMask : public Component {
public:
    struct Padding {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    Padding padding;

    Rect WorldRect() const;
};

// The root of an interface; graphics draw in the order of the hierarchy. A disabled canvas neither draws
// nor takes pointers. Canvases don't nest.
//
// A screen canvas covers the window, and its world positions are pixels. It is scaled so that it is at
// least 1080 wide and 1920 high in its own units. A world canvas is a sign that stands wherever its node
// does, read from behind its forward direction; it takes no pointers and nothing hides it.
class Canvas : public Component {
public:
    enum class Space { Screen, World };

    // What a graphic inherits from the nodes above it.
    struct Inherited {
        float alpha = 1;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;
    };

    static constexpr Vec2 kDesignSize{1080, 1920};

    const Space space;
    int sortingOrder;  // higher is on top

    explicit Canvas(Space canvasSpace = Space::Screen, int order = 0);

    // The enabled canvases of one kind, bottom first.
    static std::vector<const Canvas*> Sorted(Space space);
    // The top graphic that takes pointers at this pixel, or null.
    static Graphic* GraphicAt(Vec2 point);

    void ForEachGraphic(const std::function<void(Graphic&, const Inherited&)>& visit) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { FitScreen(); }
    void FitScreen();

    RectTransform& _rect;
};

}  // namespace engine
