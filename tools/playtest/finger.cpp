/*
 * Finds pixels where a press would reach a given target, and presses with a single pointer. The
 * position of a press is kept until its release, which is sent for the same pixel.
 */
#include "playtest/finger.h"

#include "engine/machine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "frame/input/input_system.h"

using namespace engine;

namespace playtest {
namespace {

constexpr int kPointerId = 0;

const Node* HandlerAt(Vec2 pixel) {
    const Graphic* graphic = Canvas::GraphicAt(pixel);
    const auto* handler = graphic ? graphic->node.GetInParent<PointerHandler>() : nullptr;
    return handler ? &handler->node : nullptr;
}

}  // namespace

std::optional<Vec2> Finger::PointOn(const Node& element) {
    const Vec2 middle = Ref(element.Get<RectTransform>())->WorldRect().Center();
    return HandlerAt(middle) == &element ? std::optional(middle) : std::nullopt;
}

std::optional<Vec2> Finger::PointOnSurface() {
    for (const Vec2 fraction : {Vec2(0.5f, 0.45f), Vec2(0.05f, 0.3f), Vec2(0.95f, 0.3f)}) {
        const Vec2 pixel = fraction * Screen::Size();
        const Node* handler = HandlerAt(pixel);
        // A button over this pixel would take the press instead, so the next fraction gets its
        // turn.
        if (handler && handler->Get<InputSystem>()) return pixel;
    }
    return std::nullopt;
}

void Finger::Press(Vec2 pixel) {
    // Without this, a second press would reach the input with the first still down.
    Lift();
    _downAt = pixel;
    Input::Press(kPointerId, pixel);
}

void Finger::Lift() {
    if (_downAt) Input::Release(kPointerId, *std::exchange(_downAt, std::nullopt));
}

}  // namespace playtest
