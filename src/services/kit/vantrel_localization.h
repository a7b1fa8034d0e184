#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/kit/vantrel_languages.h"

namespace VantrelSpace {

struct LocalizationData;

// What takes the place of "{1}" to "{5}". Without a value the placeholder stays.
using TextValue = std::optional<std::string>;

// The kit's texts, which come with the configuration.
class VantrelLocalization {
public:
    struct Shared {
        VantrelLanguages currentLanguage{};
        std::map<std::string, std::map<VantrelLanguages, std::string>> localizationTexts;
        bool keyNotFound = false;  // in the last look-up
    };

    static Shared& State();
    static std::vector<VantrelLanguages> supportedLanguages();

    // Rebuilds the table and chooses the language afresh.
    static void Setup(const std::vector<LocalizationData>& localizationDatas);
    static std::string GetLocalizedText(const std::string& key, const TextValue& val1 = {},
                                        const TextValue& val2 = {}, const TextValue& val3 = {},
                                        const TextValue& val4 = {}, const TextValue& val5 = {});
    static void OverrideLanguage(VantrelLanguages language) { State().currentLanguage = language; }
    static bool NoLocalizationKey(const std::string& key) { return !State().localizationTexts.contains(key); }
    static std::string GetNativeSystemLanguage();
};

}  // namespace VantrelSpace
