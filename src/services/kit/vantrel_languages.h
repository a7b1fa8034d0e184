#pragma once

#include <string_view>

namespace engine {
struct DeviceInfo;
}

// The system's languages up to Unknown, then the kit's own additions.
enum class VantrelLanguages {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hugarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
    Hungarian = Hugarian,
    Hindi = 43,
};

namespace VantrelSpace {

// Unknown for a language that the system doesn't list, such as Hindi.
VantrelLanguages SystemLanguageOf(const engine::DeviceInfo& device);
std::string_view NameOf(VantrelLanguages language);

}  // namespace VantrelSpace
