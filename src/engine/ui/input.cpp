/*
 * Queues what the platform reports about pointers and typing, and plays it back in order when
 * DeliverInput runs. The router ties each held pointer to the handler it pressed, sends later
 * drags and the release there, and moves the keyboard focus on each accepted press. It also keeps
 * the primary pointer's state for code that polls. Raw axes skip the queue and change at once.
 */
#include "engine/ui/input.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace engine {
namespace {

// Only the top graphic counts: if it has no handler, or its nearest one is disabled, the press
// reaches nobody, even with a handler further up or underneath.
PointerHandler* HandlerAt(Vec2 point) {
    const Graphic* graphic = Canvas::GraphicAt(point);
    auto* handler = graphic ? graphic->node.GetInParent<PointerHandler>() : nullptr;
    return handler && handler->IsEnabled() ? handler : nullptr;
}

struct Router {
    struct Pointer {
        int id;
        Vec2 position;
        Ref<PointerHandler> handler;
    };

    std::vector<std::function<void()>> queue;
    std::vector<Pointer> held;
    std::optional<int> primary;
    Ref<TextInput> focus;
    Vec2 primaryPosition{0};
    Vec2 axes{0};
    bool wentDown = false;
    bool wentUp = false;
    bool multiTouch = true;

    auto Find(int id) { return std::ranges::find(held, id, &Pointer::id); }

    void Press(int id, Vec2 position) {
        // An ignored press isn't recorded in `held`, so the later moves and release of that finger
        // do nothing either.
        if (Find(id) != held.end() || (!multiTouch && !held.empty())) return;
        // When the first finger lifts while a second is down, the second isn't promoted; the next
        // new press becomes primary.
        if (!primary) {
            primary = id;
            primaryPosition = position;
            wentDown = true;
        }
        PointerHandler* handler = HandlerAt(position);
        held.push_back({id, position, handler});
        // Focus is dropped on a press anywhere, also on empty space, where the cast of a null
        // handler leaves it empty.
        if (focus) focus->SetFocused(false);
        focus = dynamic_cast<TextInput*>(handler);
        if (focus) focus->SetFocused(true);
        if (handler) handler->OnPointerDown({id, position});
    }

    void Move(int id, Vec2 position) {
        if (primary == id || held.empty()) primaryPosition = position;
        const auto pointer = Find(id);
        if (pointer == held.end() || pointer->position == position) return;
        // The new position is stored before the handler runs; from (10, 10) to (14, 10) the delta
        // is (4, 0).
        const Vec2 delta = position - std::exchange(pointer->position, position);
        if (pointer->handler) pointer->handler->OnDrag({id, position, delta});
    }

    void Release(int id, Vec2 position, bool mayClick) {
        const auto found = Find(id);
        if (found == held.end()) return;
        // Copied and erased before any handler is called, so handlers already find the pointer
        // released.
        const Pointer pointer = *found;
        held.erase(found);
        if (primary == id) {
            primary.reset();
            primaryPosition = position;
            wentUp = true;
        }
        if (!pointer.handler) return;
        const PointerEvent event{id, position, position - pointer.position};
        // Decided before OnPointerUp, which may move or hide what lies under the pointer. Handlers
        // are compared, not graphics, so sliding between two graphics of one button still clicks.
        const bool clicks = mayClick && pointer.handler == HandlerAt(position);
        pointer.handler->OnPointerUp(event);
        if (clicks) pointer.handler->OnPointerClick(event);
    }
};

Router& State() {
    return RunState<Router>();
}

void DeliverQueue() {
    // The queue is emptied first, so events that a handler adds wait for the next delivery and
    // don't disturb this loop.
    for (const auto& event : std::exchange(State().queue, {})) Guarded("pointer event", event);
}

}  // namespace

Vec2 Input::PointerPosition() {
    return State().primaryPosition;
}

bool Input::PointerWentDown() {
    return State().wentDown;
}

bool Input::PointerIsHeld() {
    return State().primary.has_value();
}

bool Input::PointerWentUp() {
    return State().wentUp;
}

float Input::RawAxis(const std::string& name) {
    if (name == "Horizontal") return State().axes.x;
    return name == "Vertical" ? State().axes.y : 0;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

void Input::Press(int pointerId, Vec2 position) {
    State().queue.emplace_back([=] { State().Press(pointerId, position); });
}

void Input::Move(int pointerId, Vec2 position) {
    State().queue.emplace_back([=] { State().Move(pointerId, position); });
}

void Input::Release(int pointerId, Vec2 position) {
    State().queue.emplace_back([=] { State().Release(pointerId, position, true); });
}

void Input::Type(const std::string& text) {
    State().queue.emplace_back([text] {
        if (State().focus && State().focus->IsActiveAndEnabled()) State().focus->Type(text);
    });
}

void Input::SetRawAxes(Vec2 axes) {
    State().axes = axes;
}

void detail::DeliverInput() {
    // Cleared before delivery, so both flags last until the next one; a press and release in one
    // batch set both.
    State().wentDown = State().wentUp = false;
    DeliverQueue();
}

void detail::ReleaseAllPointers() {
    // Read before the queue runs, because a release waiting there would already clear the primary
    // pointer.
    const bool hadPrimary = State().primary.has_value();
    DeliverQueue();
    // Loops over a copy, since Release erases from `held`.
    for (const Router::Pointer& pointer : std::vector(State().held)) {
        Guarded("pointer event", [&] { State().Release(pointer.id, pointer.position, false); });
    }
    // This happens between frames, and whoever polls must still see the release in the next one.
    if (hadPrimary) State().queue.emplace_back([] { State().wentUp = true; });
}

}  // namespace engine
