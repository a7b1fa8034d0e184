#pragma once

#include <string>

#include "engine/ui/input.h"

namespace engine {

// Something that the player operates. It keeps its presses from whatever lies under it, also while it
// doesn't react to them.
class Control : public PointerHandler {
public:
    bool interactable = true;

    // Its own flag, and those of the canvas groups above it.
    bool IsInteractable() const;
};

// Its image is drawn darker while it is pressed.
class Button : public Control {
public:
    Ref<Image> image;
    Event<> OnClick;

    bool IsPressed() const { return _presses > 0 && IsInteractable(); }

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { ++_presses; }
    void OnPointerUp(const PointerEvent& /*event*/) override { --_presses; }
    void OnPointerClick(const PointerEvent& event) override;

    int _presses = 0;
};

// Its node's rectangle is the track, from left to right.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;
    Ref<RectTransform> handle;  // a child of the track
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);

private:
    void OnEnable() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void ShowValue();

    float _value = 0;
};

// One line of typed text. Pressing it gives it the keyboard.
class TextInput : public Control {
public:
    Ref<Text> label;
    Ref<Node> placeholder;  // shown while it is empty and hasn't the keyboard
    std::size_t characterLimit = 32;
    bool masked = false;  // shows a dot for each character

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    // For the pointer router.
    void SetFocused(bool focused);
    void Type(const std::string& typed);

private:
    void OnEnable() override { Show(); }
    void Show();

    std::string _text;
    bool _focused = false;
};

}  // namespace engine
