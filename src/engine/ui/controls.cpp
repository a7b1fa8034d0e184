/*
 * Turns pointer events and typed bytes into clicks, slider values and text. Player input passes
 * IsInteractable first, while SetValue, SetText and SetFocused work regardless. After a change,
 * ShowValue or Show rebuilds the visible parts from the stored value or text.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace engine {
namespace {

std::size_t CountCharacters(const std::string& text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

// Drops the bytes that continue a character, then the one that starts it, so both bytes of "é" go.
void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

bool Control::IsInteractable() const {
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable && IsActiveAndEnabled();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) OnClick.Raise();
}

void Slider::SetValue(float value) {
    value = std::clamp(value, minValue, maxValue);
    // An unchanged value raises no event, so a listener that sets the same value again doesn't
    // loop.
    if (std::exchange(_value, value) == value) return;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Rect& track = RectTransform::On(node).LocalRect();
    // On a track from -150 with width 300, local x 75 gives 0.75, or 7.5 in a range of 0 to 10.
    // SetValue clamps drags past the ends.
    SetValue(
        std::lerp(minValue, maxValue, (node.ToLocal({event.position, 0}).x - track.min.x) / track.size.x));
}

void Slider::ShowValue() {
    const float fraction = std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
    if (fill) fill->fillAmount = fraction;
    if (handle) handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

void TextInput::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

void TextInput::SetFocused(bool focused) {
    _focused = focused;
    Show();
}

void TextInput::Type(const std::string& typed) {
    if (!IsInteractable()) return;
    // The limit is applied after this loop: with a limit of 3, "ab" plus "cde" ends as "abc".
    for (const char byte : typed) {
        if (byte == '\b') {
            RemoveLastCharacter(_text);
        } else {
            _text += byte;
        }
    }
    while (CountCharacters(_text) > characterLimit) RemoveLastCharacter(_text);
    Show();
}

void TextInput::Show() {
    if (placeholder) placeholder->SetActive(_text.empty() && !_focused);
    if (!label) return;
    label->text = masked ? "" : _text;
    for (std::size_t i = 0; masked && i < CountCharacters(_text); ++i) label->text += "•";
    if (_focused) label->text += '|';
}

}  // namespace engine
