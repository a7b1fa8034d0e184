/*
 * Creates the nodes and components that the interface is assembled from, each helper building on a
 * simpler one. AddRect makes and places a node, AddImage and AddText put a graphic on it, and the
 * buttons, slider and text input add behaviour and children. Helpers return the component that
 * callers go on to adjust, and its node serves as the parent for further parts. Whatever should
 * react to a pointer goes through AddTarget.
 */
#include "content/widgets.h"

using namespace engine;

namespace content {
namespace {

// A button's face sits this much above its middle, on its darker lip.
constexpr float kFaceLift = 5;

Image& AddTarget(Node& parent, std::string name, const Place& place, SpritePtr sprite, Color color) {
    Image& image = AddImage(parent, std::move(name), place, std::move(sprite), color);
    image.raycastTarget = true;
    return image;
}

}  // namespace

RectTransform& SetPlace(Node& node, const Place& place) {
    RectTransform& rect = RectTransform::On(node);
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.offset);
    return rect;
}

Canvas& AddScreenCanvas(Node& parent, std::string name, CanvasOrder order) {
    return parent.AddChild(std::move(name)).Add<Canvas>(Canvas::Space::Screen, static_cast<int>(order));
}

Canvas& AddWorldCanvas(Node& parent, std::string name, Vec3 localPosition) {
    Node& node = parent.AddChild(std::move(name), localPosition);
    // 100 canvas units make one unit of the parent, so sizes can be given in the same range as on
    // a screen.
    node.SetLocalScale(0.01f);
    return node.Add<Canvas>(Canvas::Space::World);
}

Node& AddRect(Node& parent, std::string name, const Place& place) {
    return SetPlace(parent.AddChild(std::move(name)), place).node;
}

Image& AddImage(Node& parent, std::string name, const Place& place, SpritePtr sprite, Color color) {
    auto& image = AddRect(parent, std::move(name), place).Add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Image& AddBlocker(Node& parent, std::string name, Color color) {
    // Has no sprite, only a colour across the whole parent, and takes the pointer hits that land
    // on it.
    return AddTarget(parent, std::move(name), Filling(), nullptr, color);
}

Text& AddText(Node& parent, std::string name, const Place& place, std::string text, float fontSize,
              Color color) {
    auto& label = AddRect(parent, std::move(name), place).Add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Text& AddLabel(Node& parent, std::string name, const Place& place, std::string text, float fontSize) {
    Text& label = AddText(parent, std::move(name), place, std::move(text), fontSize, palette::kWhite);
    label.outline = 0.1f;
    label.outlineColor = palette::kInk;
    return label;
}

Image& AddBar(Node& parent, std::string name, const Place& place, Color color) {
    constexpr float kRim = 6;
    // Track and fill share one sprite; the inset of 6 leaves the track showing as a rim. The fill
    // is what gets returned, and the track is its parent.
    const SpritePtr pill = sprites::Panel(40);
    Node& track = AddImage(parent, std::move(name), place, pill, palette::kInk).node;
    return AddImage(track, "Fill", Filling(kRim), pill, color);
}

Button& AddButton(Node& parent, std::string name, const Place& place, Color color) {
    // The colour is painted into the sprite, so the tint stays white; tinting as well would apply
    // the colour twice.
    Image& face = AddTarget(parent, std::move(name), place, sprites::ButtonFace(color), palette::kWhite);
    auto& button = face.node.Add<Button>();
    button.image = face;
    return button;
}

Button& AddIconButton(Node& parent, std::string name, const Place& place, Color color, sprites::Icon icon) {
    Button& button = AddButton(parent, std::move(name), place, color);
    // Taken from the shorter side, so the icon also fits a wide button: 124 by 124 gives about 82.
    // The place needs a real size here, not one that comes from stretched anchors.
    const float side = 0.66f * std::min(place.size.x, place.size.y);
    AddImage(button.node, "Icon", Centered(Vec2(side), {0, kFaceLift}), sprites::Of(icon));
    return button;
}

Button& AddTextButton(Node& parent, std::string name, const Place& place, Color color, std::string text,
                      float fontSize) {
    Button& button = AddButton(parent, std::move(name), place, color);
    // The anchors span the button, so the size is a difference: 56 less in width and 24 less in
    // height, which keeps the text off the rim.
    AddLabel(button.node, "Label", {Vec2(0), Vec2(1), {0, kFaceLift}, {-56, -24}}, std::move(text), fontSize);
    return button;
}

Slider& AddSlider(Node& parent, std::string name, const Place& place) {
    // An invisible target over the whole place, so a press beside the thin track still reaches the
    // slider.
    auto& slider = AddTarget(parent, std::move(name), place, nullptr, Color(0)).node.Add<Slider>();
    slider.fill =
        AddBar(slider.node, "Track", {anchor::kLeft, anchor::kRight, Vec2(0), {0, 36}}, palette::kBlue);
    // Added after the track, so that it comes later among the slider's children.
    slider.handle = AddTarget(slider.node, "Handle", Centered(Vec2(72)), sprites::ButtonFace(palette::kPaper),
                              palette::kWhite)
                        .rect;
    return slider;
}

TextInput& AddTextInput(Node& parent, std::string name, const Place& place, std::string placeholder) {
    constexpr float kFontSize = 52;
    auto& input =
        AddTarget(parent, std::move(name), place, sprites::Panel(24), palette::kPaper).node.Add<TextInput>();
    // The text and the placeholder have the same inset and font size, so typed words appear where
    // the placeholder stood. The input gets the placeholder's node and not its text, so it can be
    // shown or hidden as a whole.
    input.label = AddText(input.node, "Text", Filling(14), "", kFontSize);
    input.placeholder =
        AddText(input.node, "Placeholder", Filling(14), std::move(placeholder), kFontSize, palette::kSlate)
            .node;
    return input;
}

}  // namespace content
