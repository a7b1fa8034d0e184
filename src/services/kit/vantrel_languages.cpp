/*
 * Maps the device's locale to a VantrelLanguages value, and that value to its name, through one
 * table whose row numbers are the enumeration's values. A new language therefore needs a row and
 * an enumerator at the same position, or the rows after it are misread. Chinese is settled by
 * country before the table is searched.
 */
#include "services/kit/vantrel_languages.h"

#include <algorithm>
#include <array>

#include "engine/machine/machine.h"

namespace VantrelSpace {
namespace {

struct Language {
    std::string_view name;
    std::string_view code;  // the locale's; empty where none leads to it directly
};

// By the enumeration's values.
constexpr std::array<Language, 44> kLanguages{{
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hugarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "no"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sh"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", ""},
    {"ChineseTraditional", ""},
    {"Unknown", ""},
    {"Hindi", ""},
}};

// The code "zh" alone doesn't tell the scripts apart: with "HK" it gives ChineseTraditional, and
// without a country plain Chinese.
VantrelLanguages ChineseOf(std::string_view country) {
    if (country == "CN" || country == "SG") return VantrelLanguages::ChineseSimplified;
    if (country == "TW" || country == "HK" || country == "MO") return VantrelLanguages::ChineseTraditional;
    return VantrelLanguages::Chinese;
}

}  // namespace

VantrelLanguages SystemLanguageOf(const engine::DeviceInfo& device) {
    if (device.language == "zh") return ChineseOf(device.country);
    const auto found = std::ranges::find(kLanguages, device.language, &Language::code);
    // An empty language would match the first row without a code, ChineseSimplified, so it is
    // ruled out here.
    if (device.language.empty() || found == kLanguages.end()) return VantrelLanguages::Unknown;
    // The row number is the value: "de" is found in row 15, which is German.
    return static_cast<VantrelLanguages>(found - kLanguages.begin());
}

// Throws std::out_of_range for a value outside the table. Hungarian gives "Hugarian", as both
// enumerators have the same value.
std::string_view NameOf(VantrelLanguages language) {
    return kLanguages.at(static_cast<std::size_t>(language)).name;
}

}  // namespace VantrelSpace
