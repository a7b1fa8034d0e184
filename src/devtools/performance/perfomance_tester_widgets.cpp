/*
 * Gives the tester its two controls. The slider passes each new value to a function and repeats it
 * in its header. The button asks a predicate for the feature's state, requests the opposite on a
 * click and shows the result as green or red. Both need Init before they are used.
 */
#include "devtools/performance/perfomance_tester_widgets.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "ui/number_format.h"

using namespace engine;

namespace Orvik::DeveloperUtilities {

void PerfomanceTesterSlider::Init(std::string headerText, std::string outputFormat, float initialValue,
                                  std::function<void(float)> execute) {
    _baseHeaderText = std::move(headerText);
    _outputFormat = std::move(outputFormat);
    _execute = std::move(execute);
    _slider->OnValueChanged.Add(this, &PerfomanceTesterSlider::OnSliderValueChanged);
    // Only the header is set; the function first runs when the slider moves.
    ShowHeader(initialValue);
}

void PerfomanceTesterSlider::OnSliderValueChanged(float value) {
    _execute(value);
    ShowHeader(value);
}

void PerfomanceTesterSlider::ShowHeader(float value) {
    // Counts the zeros from the decimal point on: "{0:0.0}" gives F1, and a format without a point
    // gives F0.
    const auto decimals = std::count(std::ranges::find(_outputFormat, '.'), _outputFormat.end(), '0');
    _header->text = _baseHeaderText + UI::FormatNumber(value, fmt::format("F{}", decimals));
}

void PerfomanceTesterButton::OnValidate() {
    text = node.GetInChildren<Text>();
    button = node.Get<Button>();
}

// A level that was loaded while the panel was closed may have switched the feature.
void PerfomanceTesterButton::OnEnable() {
    // The node can be enabled before Init has supplied the predicate.
    if (predicate) ChangeColor(predicate());
}

void PerfomanceTesterButton::Init(std::string buttonText, std::function<bool()> isOn,
                                  std::function<void(bool)> setOn) {
    text->text = std::move(buttonText);
    predicate = std::move(isOn);
    execute = std::move(setOn);
    button->OnClick.Add(this, &PerfomanceTesterButton::OnButtonClicked);
    ChangeColor(predicate());
}

void PerfomanceTesterButton::OnButtonClicked() {
    // Asked afresh on each click, since the feature may have been switched elsewhere.
    const bool requested = !predicate();
    execute(requested);
    ChangeColor(requested);
}

void PerfomanceTesterButton::ChangeColor(bool enabled) {
    constexpr Color kOn{0, 1, 0, 1};
    constexpr Color kOff{1, 0, 0, 1};
    button->image->color = enabled ? kOn : kOff;
}

}  // namespace Orvik::DeveloperUtilities
