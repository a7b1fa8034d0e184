/*
 * These tests start the kit on the headless machine with a table of texts and read back what a
 * player would see. The first group drives the lookup directly and through the component, which
 * puts the kit's text into the Text beside it. The second group drives the consent popup, with
 * taps on its nodes and with calls to its link opener. The table is read at start, so a test sets
 * the device language before it calls StartReady.
 */
#include "engine/core/text.h"
#include "engine/ui/graphics.h"
#include "services/kit/gdpr.h"
#include "services/kit/vantrel_localization.h"
#include "services/kit/vantrel_localization_text.h"
#include "support/kit_test.h"

using namespace engine;
using testing::ElementsAre;
using VantrelSpace::VantrelLocalization;

namespace {

using KitTexts = KitTest;

// The second "hello" row replaces the first one whole, so its missing French is not taken from the
// earlier row. Inside the raw string, \\n reaches the kit as a backslash and an n, which the
// lookup must turn into a line break.
constexpr const char* kTexts = R"({"localization": [
    {"code": "hello", "en": "Replaced", "fr": "Remplacé"},
    {"code": "hello", "en": "Hello", "de": "Grüße", "hi": "नमस्ते", "zh": "你好", "tr": "iyi"},
    {"code": "level", "en": "{0}Level {1}\\nGo\\t{2}{1}{6}"}]})";

TEST_F(KitTexts, TheSystemLanguageChoosesTheColumn) {
    // Language codes are matched with their case, so "HI" falls back to English. French is a
    // supported language without a text here and gives an empty string, with no fallback.
    const std::pair<const char*, const char*> cases[] = {{"de", "Grüße"}, {"zh", "你好"}, {"hi", "नमस्ते"},
                                                         {"HI", "Hello"}, {"fr", ""},     {"pl", "Hello"},
                                                         {"", "Hello"}};
    machine.device.country = "TW";
    for (const auto& [language, text] : cases) {
        machine.device.language = language;
        StartReady(kTexts);
        EXPECT_EQ(VantrelLocalization::GetLocalizedText("hello"), text) << language;
    }
    // The log runs on over all seven starts, so this also shows that "HI" and "" fall back without
    // a warning. Only Polish is reported.
    EXPECT_EQ(CountLogged("is not supported"), 1);
    EXPECT_EQ(CountLogged("Lanugage: Polish is not supported! Changing to English!"), 1);

    VantrelLocalization::OverrideLanguage(VantrelLanguages::Swedish);
    EXPECT_EQ(VantrelLocalization::GetLocalizedText("hello"), "Hello");
}

TEST_F(KitTexts, PlaceholdersAndEscapesAreFilledIn) {
    StartReady(kTexts);
    EXPECT_EQ(VantrelLocalization::GetLocalizedText("level"), "{0}Level {1}\nGo\t{2}{1}{6}");
    // Placeholders count from 1. The empty second argument fills {2} with nothing, while {0} and
    // {6} have no argument and stay as they are.
    EXPECT_EQ(VantrelLocalization::GetLocalizedText("level", "5", ""), "{0}Level 5\nGo\t5{6}");
    // An inserted argument is not scanned again, or the {1} inside it would be filled once more.
    // With one argument given, {2} stays.
    EXPECT_EQ(VantrelLocalization::GetLocalizedText("level", "{1}{1}"), "{0}Level {1}{1}\nGo\t{2}{1}{1}{6}");
    EXPECT_EQ(VantrelLocalization::GetLocalizedText("nothing"), "NOT FOUND[nothing]");
}

TEST_F(KitTexts, TheComponentShowsTheKitsTextOrElseTheDesigners) {
    using enum VantrelLocalizationText::TextTransformation;
    const auto shown = [this](const char* language, const char* key, auto transformation) {
        machine.device.language = language;
        StartReady(kTexts);
        const Node& node = Build([&](Node& root) {
            root.Add<Text>().text = "ÉCRIT Here 雪🚂";
            auto& localized = root.Add<VantrelLocalizationText>();
            localized.key = key;
            localized.textTransformation = transformation;
        });
        // A built node starts in the next frame, so the component has not yet written its text
        // before this step.
        Step();
        return node.Get<Text>()->text;
    };
    EXPECT_EQ(shown("de", "hello", AsIs), "Grüße");
    // Turkish upper case turns i into a dotted İ, so the transformation has to know the language.
    EXPECT_EQ(shown("tr", "hello", ToUpper), "İYİ");
    // With no text for the key, the designer's text stays but is still transformed. Characters
    // without case pass through.
    EXPECT_EQ(shown("en", "missing", ToLower), "écrit here 雪🚂");
    // A text that ends in the middle of a UTF-8 sequence comes back unchanged, even its valid
    // letters.
    EXPECT_EQ(ChangeCase("Cut \xc3", LetterCase::Upper, "en"), "Cut \xc3");

    CreateNode("Bare").Add<VantrelLocalizationText>().UpdateText();
    EXPECT_EQ(CountLogged("No Text component attached!!"), 1);
}

using Consent = KitTest;

TEST_F(Consent, IsAskedForUntilItIsGiven) {
    StartReady();
    GdprManager::init();
    const Ref<GdprPopup> popup = GdprPopup::getInstance();
    ASSERT_TRUE(popup->testWindowWithAccept->IsActive());
    Tap(*popup->testWindowWithAccept->Find("gdpr_privacy_policy"));
    EXPECT_THAT(machine.openedUrls.Items(), ElementsAre(std::string(GdprManager::gdprPrivacyPolicyLink)));
    Tap(*popup->testWindowWithAccept->Find("gdpr_accept"));
    // Accepting destroys the popup, which the Ref shows by turning false.
    EXPECT_FALSE(popup);

    StartReady(
        R"({"localization": [{"code": "gdpr_term_of_use_link"}, {"code": "gdpr_privacy_policy_link"}]})");
    GdprManager::init();
    EXPECT_FALSE(GdprPopup::getInstance().node.IsActive());
    Vantrel::ShowGDPRPopup();
    EXPECT_TRUE(GdprPopup::getInstance().releaseWindowWithClose->IsActive());
}

TEST_F(Consent, OpensOnlyWebAddresses) {
    StartReady(R"({"localization": [{"code": "terms", "en": "HTTPS://a.test/t"},
                                    {"code": "gdpr_term_of_use_link", "en": "file:///etc/passwd"}]})");
    // A key found in the table stands for its text, and anything else is taken as the address
    // itself. The scheme is compared without regard to case, and an address with a line break is
    // refused.
    for (const char* key :
         {"terms", "gdpr_term_of_use_link", "http://b.test", "--help", "javascript:go()", "https://c\nd"}) {
        GdprPopup::getInstance().OpenURL(key);
    }
    EXPECT_THAT(machine.openedUrls.Items(), ElementsAre("HTTPS://a.test/t", "http://b.test"));
}

}  // namespace
