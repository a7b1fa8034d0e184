#pragma once

#include <string>

#include "engine/scene/component.h"

// Puts a kit text into the text on its node. Where the kit has none for the key, the designer's stays.
class VantrelLocalizationText : public engine::Component {
public:
    enum class TextTransformation { AsIs, ToLower, ToUpper };

    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;

    void UpdateText();

private:
    void Start() override { UpdateText(); }

    engine::Ref<engine::Text> textComponent;
};
