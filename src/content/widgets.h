#pragma once

#include <string>

#include "content/palette.h"
#include "content/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

// The pieces that every canvas is laid out from, in units of a 1080 × 1920 screen.
namespace content {

// Where a rectangle sits in its parent's.
struct Place {
    engine::Vec2 anchorMin{0.5f};
    engine::Vec2 anchorMax{0.5f};
    engine::Vec2 offset{0};  // of its centre
    engine::Vec2 size{0};    // beyond the span of the anchors
};

namespace anchor {
inline constexpr engine::Vec2 kCenter{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1};
inline constexpr engine::Vec2 kBottom{0.5f, 0}, kBottomLeft{0, 0}, kBottomRight{1, 0};
}  // namespace anchor

// Its centre is `offset` away from the anchor.
inline Place At(engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
    return {anchor, anchor, offset, size};
}

inline Place Centered(engine::Vec2 size, engine::Vec2 offset = engine::Vec2(0)) {
    return At(anchor::kCenter, offset, size);
}

inline Place Filling(float margin = 0) {
    return {engine::Vec2(0), engine::Vec2(1), engine::Vec2(0), engine::Vec2(-2 * margin)};
}

// The screen canvases, bottom first.
enum class CanvasOrder { InputSurface, Level, Menu, Cover, DeveloperTools, AccessPanel, Consent };

// Also for the root of a template.
engine::RectTransform& SetPlace(engine::Node& node, const Place& place);

// Each of these adds a child to `parent`.
engine::Canvas& AddScreenCanvas(engine::Node& parent, std::string name, CanvasOrder order);
// A sign in the world, on which 100 canvas units are one world unit.
engine::Canvas& AddWorldCanvas(engine::Node& parent, std::string name, engine::Vec3 localPosition);
engine::Node& AddRect(engine::Node& parent, std::string name, const Place& place = Filling());
engine::Image& AddImage(engine::Node& parent, std::string name, const Place& place, engine::SpritePtr sprite,
                        engine::Color color = palette::kWhite);
// Covers its parent and stops pointers.
engine::Image& AddBlocker(engine::Node& parent, std::string name, engine::Color color = engine::Color(0));
engine::Text& AddText(engine::Node& parent, std::string name, const Place& place, std::string text,
                      float fontSize, engine::Color color = palette::kInk);
// White with a dark outline: readable on anything.
engine::Text& AddLabel(engine::Node& parent, std::string name, const Place& place, std::string text,
                       float fontSize);
// A dark track with a coloured bar in it; gives the bar, whose node's parent is the track.
engine::Image& AddBar(engine::Node& parent, std::string name, const Place& place, engine::Color color);

engine::Button& AddButton(engine::Node& parent, std::string name, const Place& place, engine::Color color);
// These two put a child named "Icon", or "Label", on the button.
engine::Button& AddIconButton(engine::Node& parent, std::string name, const Place& place, engine::Color color,
                              sprites::Icon icon);
engine::Button& AddTextButton(engine::Node& parent, std::string name, const Place& place, engine::Color color,
                              std::string text, float fontSize = 60);
engine::Slider& AddSlider(engine::Node& parent, std::string name, const Place& place);
engine::TextInput& AddTextInput(engine::Node& parent, std::string name, const Place& place,
                                std::string placeholder);

}  // namespace content
