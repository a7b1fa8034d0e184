/*
 * Holds the kit's texts by key and language and fills in their placeholders. Setup builds the
 * table from the configuration's rows and picks a language from the device; GetLocalizedText then
 * reads both from run state. A language set by OverrideLanguage lasts until the next Setup, which
 * chooses again. One list of columns decides both which languages count as supported and which
 * record field each is read from.
 */
#include "services/kit/vantrel_localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/machine/machine.h"
#include "services/kit/config_records.h"
#include "services/sdk/java_bridge.h"

using namespace engine;

namespace VantrelSpace {
namespace {

// Ties a language to the record field that holds its text, as a pointer to member that Setup
// applies to each entry.
struct Column {
    VantrelLanguages language;
    std::string LocalizationData::*text;
};

// The three Chinese values share the zh field, so each of them counts as supported. A further
// language needs a row here and a larger array size.
constexpr std::array<Column, 15> kColumns{{
    {VantrelLanguages::Arabic, &LocalizationData::ar},
    {VantrelLanguages::German, &LocalizationData::de},
    {VantrelLanguages::English, &LocalizationData::en},
    {VantrelLanguages::French, &LocalizationData::fr},
    {VantrelLanguages::Italian, &LocalizationData::it},
    {VantrelLanguages::Japanese, &LocalizationData::jp},
    {VantrelLanguages::Korean, &LocalizationData::ko},
    {VantrelLanguages::Portuguese, &LocalizationData::pt},
    {VantrelLanguages::Russian, &LocalizationData::ru},
    {VantrelLanguages::Spanish, &LocalizationData::sp},
    {VantrelLanguages::Turkish, &LocalizationData::tr},
    {VantrelLanguages::Chinese, &LocalizationData::zh},
    {VantrelLanguages::ChineseTraditional, &LocalizationData::zh},
    {VantrelLanguages::ChineseSimplified, &LocalizationData::zh},
    {VantrelLanguages::Hindi, &LocalizationData::hi},
}};

// Hindi can't come out of SystemLanguageOf and arrives as Unknown, so only then is Java asked for
// the locale's code. A known language without a column, such as Polish, ends as English with a
// warning.
VantrelLanguages ChooseLanguage() {
    const VantrelLanguages language = SystemLanguageOf(GetMachine().Device());
    if (language == VantrelLanguages::Unknown) {
        const bool isHindi = VantrelLocalization::GetNativeSystemLanguage() == "hi";
        return isHindi ? VantrelLanguages::Hindi : VantrelLanguages::English;
    }
    if (std::ranges::count(VantrelLocalization::supportedLanguages(), language) > 0) return language;
    Log::Warning(fmt::format("Lanugage: {} is not supported! Changing to English!", NameOf(language)));
    return VantrelLanguages::English;
}

}  // namespace

VantrelLocalization::Shared& VantrelLocalization::State() {
    return RunState<Shared>();
}

std::vector<VantrelLanguages> VantrelLocalization::supportedLanguages() {
    std::vector<VantrelLanguages> languages(kColumns.size());
    std::ranges::transform(kColumns, languages.begin(), &Column::language);
    return languages;
}

void VantrelLocalization::Setup(const std::vector<LocalizationData>& localizationDatas) {
    State().localizationTexts.clear();
    State().currentLanguage = ChooseLanguage();
    for (const LocalizationData& entry : localizationDatas) {
        // A code that occurs twice keeps the texts of its last entry.
        auto& texts = State().localizationTexts[entry.code];
        for (const Column& column : kColumns) texts[column.language] = entry.*column.text;
    }
}

std::string VantrelLocalization::GetLocalizedText(const std::string& key, const TextValue& val1,
                                                  const TextValue& val2, const TextValue& val3,
                                                  const TextValue& val4, const TextValue& val5) {
    Shared& state = State();
    // Each look-up overwrites this flag, so a caller has to read it before the next one.
    state.keyNotFound = NoLocalizationKey(key);
    if (state.keyNotFound) return "NOT FOUND[" + key + "]";

    const auto& texts = state.localizationTexts.at(key);
    // OverrideLanguage can set a language without a column, such as Polish. English is there for
    // each key, because Setup fills all columns.
    std::string text =
        texts.at(texts.contains(state.currentLanguage) ? state.currentLanguage : VantrelLanguages::English);
    int number = 0;
    for (const TextValue* value : {&val1, &val2, &val3, &val4, &val5}) {
        ++number;
        // The doubled braces in the format stand for single ones, so number 1 gives "{1}", and
        // "Level {1}" with the value "7" becomes "Level 7".
        if (*value) text = ReplaceAll(text, fmt::format("{{{}}}", number), **value);
    }
    // Turns a backslash followed by n or t, which is two characters, into a real line break or
    // tab. As this comes after the placeholders, it also applies to the values put in.
    return ReplaceAll(ReplaceAll(text, "\\n", "\n"), "\\t", "\t");
}

std::string VantrelLocalization::GetNativeSystemLanguage() {
    return Sdk::JavaBridge().CallChainForText("java.util.Locale", "getDefault", "getLanguage");
}

}  // namespace VantrelSpace
