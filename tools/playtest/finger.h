#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace playtest {

// The only way in which the bot acts on the game.
class Finger {
public:
    // The middle of the interface element, if a press there would reach it.
    static std::optional<engine::Vec2> PointOn(const engine::Node& element);
    // A pixel where a press would drive the train, if nothing covers them all.
    static std::optional<engine::Vec2> PointOnSurface();

    bool IsDown() const { return _downAt.has_value(); }
    void Press(engine::Vec2 pixel);
    // Does nothing if it is up.
    void Lift();

private:
    std::optional<engine::Vec2> _downAt;
};

}  // namespace playtest
