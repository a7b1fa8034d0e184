/*
 * Registers with the application what the publisher's kit needs: its start function, a default
 * configuration and a template for the consent popup. The popup holds four windows, one for each
 * pairing of release or test with accept or close, and all are built inactive, as is the popup
 * itself. Texts are written in English and carry a localization key on the same node.
 */
#include "content/kit_resources.h"

#include "content/widgets.h"
#include "services/kit/gdpr.h"
#include "services/kit/vantrel.h"
#include "services/kit/vantrel_localization_text.h"
#include "services/kit/vantrel_remote_config.h"

using namespace engine;

namespace content {
namespace {

constexpr const char* kDefaultConfig = R"({
  "game_config": {},
  "game_settings": {"adjust_id": "", "adjust_level_end": -1},
  "internals": {"gdpr_enabled": false, "offline_time_enabled": false},
  "localization": [],
  "debug": false,
  "gdpr": "False"
})";

enum class Mode { Release, Test };
enum class Answer { Accept, Close };

void Localize(Node& text, std::string key) {
    text.Add<VantrelLocalizationText>().key = std::move(key);
}

Button& AddLocalizedButton(Node& window, const std::string& key, const Place& place, Color color,
                           std::string text, float fontSize) {
    Button& button = AddTextButton(window, key, place, color, std::move(text), fontSize);
    // The label is found by the name that AddTextButton gives it; a different name there would
    // break this lookup. The key doubles as the name of the button's node.
    Localize(*button.node.Find("Label"), key);
    return button;
}

void AddLink(GdprPopup& popup, Node& window, const std::string& key, float y, std::string text,
             const char* linkKey) {
    // The handler keeps the linkKey pointer and not a copy of the text, so callers must pass a
    // string that lives as long as the popup. The constants of GdprPopup do.
    AddLocalizedButton(window, key, Centered({620, 120}, {0, y}), palette::kBlue, std::move(text), 46)
        .OnClick.Add(&popup, [&popup, linkKey] { popup.OpenURL(linkKey); });
}

Node& AddWindow(GdprPopup& popup, std::string name, Mode mode, Answer answer) {
    Node& window =
        AddImage(popup.node, std::move(name), Centered({900, 1080}), sprites::Panel(56), palette::kPaper)
            .node;
    Localize(AddText(window, "Title", Centered({780, 110}, {0, 430}), "Your privacy", 80).node, "gdpr_title");
    Text& body = AddText(window, "Body", Centered({760, 300}, {0, 200}),
                         "We use data about how the game is played to make it better. "
                         "Please read our terms of use and our privacy policy.",
                         46);
    body.wrap = true;
    Localize(body.node, "gdpr_text");
    AddLink(popup, window, "gdpr_term_of_use", -50, "Terms of use", GdprPopup::kTermsKey);
    AddLink(popup, window, "gdpr_privacy_policy", -190, "Privacy policy", GdprPopup::kPrivacyKey);

    // A window that only closes is shown when consent is given already, so accepting again changes nothing.
    const bool asks = answer == Answer::Accept;
    AddLocalizedButton(window, asks ? "gdpr_accept" : "gdpr_close", Centered({620, 160}, {0, -400}),
                       palette::kGreen, asks ? "Accept" : "Close", 64)
        .OnClick.Add(&popup, &GdprPopup::ClickAccept);
    // The mode changes nothing but this label, which sits above the window: the window's upper
    // edge is at 540 and the label's centre at 590.
    if (mode == Mode::Test) AddLabel(window, "Test mode", Centered({600, 70}, {0, 590}), "TEST MODE", 52);
    window.SetActive(false);
    return window;
}

void BuildConsentPopup(Node& root) {
    root.Add<Canvas>(Canvas::Space::Screen, static_cast<int>(CanvasOrder::Consent));
    auto& popup = root.Add<GdprPopup>();
    AddBlocker(root, "Backdrop", palette::Faded(palette::kNight, 0.8f));
    popup.releaseWindowWithAccept = AddWindow(popup, "Release, accept", Mode::Release, Answer::Accept);
    popup.releaseWindowWithClose = AddWindow(popup, "Release, close", Mode::Release, Answer::Close);
    popup.testWindowWithAccept = AddWindow(popup, "Test, accept", Mode::Test, Answer::Accept);
    popup.testWindowWithClose = AddWindow(popup, "Test, close", Mode::Test, Answer::Close);
    root.SetActive(false);
}

}  // namespace

void AddPublisherKit(Application& application) {
    application.beforeFirstScene = &VantrelConfig::init;
    // The name depends on the version, so the application must have its version before this call.
    // MakeGameOfScenes sets it when it creates the application.
    const std::string configName =
        VantrelSpace::VantrelRemoteConfig::ConfigName(VantrelConfig::gameId, application.version);
    application.packedTexts[configName] = kDefaultConfig;
    application.packedTemplates[GdprPopup::kTemplateName] = {GdprPopup::kTemplateName, &BuildConsentPopup};
}

}  // namespace content
