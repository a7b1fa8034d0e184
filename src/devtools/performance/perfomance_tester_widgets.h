#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Orvik::DeveloperUtilities {

// A slider under a header that shows its value.
class PerfomanceTesterSlider : public engine::Component {
public:
    engine::Ref<engine::Text> _header;
    engine::Ref<engine::Slider> _slider;

    // `outputFormat` has a 0 after its point for each decimal, as in "{0:0.0}". The slider isn't moved.
    void Init(std::string headerText, std::string outputFormat, float initialValue,
              std::function<void(float)> execute);
    void OnSliderValueChanged(float value);

private:
    void ShowHeader(float value);

    std::string _baseHeaderText;
    std::string _outputFormat;
    std::function<void(float)> _execute;
};

// Switches one feature; green while it is on and red while it is off.
class PerfomanceTesterButton : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button;

    void Init(std::string buttonText, std::function<bool()> isOn, std::function<void(bool)> setOn);
    void OnButtonClicked();
    void ChangeColor(bool enabled);

private:
    void OnValidate() override;
    void OnEnable() override;

    std::function<bool()> predicate;
    std::function<void(bool)> execute;
};

}  // namespace Orvik::DeveloperUtilities
