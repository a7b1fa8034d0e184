/*
 * Builds two layouts of the settings controls: a tray of switches under the corner button, and a
 * card on a backdrop. Each creates its nodes with the widget helpers, then hands the buttons,
 * images and sprites to its UI component. AddSwitches fills the part that both components share
 * through BaseSettingsUI, so a layout only decides where the switches go and what surrounds them.
 */
#include "content/menu/settings.h"

#include "content/menu/card.h"
#include "frame/save/save_load_system.h"

using namespace engine;
using namespace Orvik::UI;
using namespace content::palette;
using content::sprites::Icon;

namespace content {
namespace {

constexpr Vec2 kCorner{-88, -85};
constexpr Vec2 kButtonSize{124};

Button& AddSettingsButton(Node& parent) {
    return AddIconButton(parent, "Settings button", At(anchor::kTopRight, kCorner, kButtonSize), kBlue,
                         Icon::Settings);
}

void AddSwitches(BaseSettingsUI& settings, Node& parent, const Place& sound, const Place& vibration) {
    settings.showSoundButton = settings.showVibrationButton = true;
    settings.soundButton = AddIconButton(parent, "Sound", sound, kTeal, Icon::SoundOn);
    settings.vibrationButton = AddIconButton(parent, "Vibration", vibration, kTeal, Icon::VibrationOn);
    // AddIconButton gives its picture the name "Icon", and this lookup depends on that exact name.
    // What is kept is the picture, not the button's face.
    settings.sound = settings.soundButton->node.Find("Icon")->Get<Image>();
    settings.vibration = settings.vibrationButton->node.Find("Icon")->Get<Image>();
    settings.soundOn = sprites::Of(Icon::SoundOn);
    settings.soundOff = sprites::Of(Icon::SoundOff, true);
    settings.vibrationOn = sprites::Of(Icon::VibrationOn);
    settings.vibrationOff = sprites::Of(Icon::VibrationOff, true);
}

}  // namespace

SettingsUI& AddSettings(Node& parent) {
    constexpr float kStep = 140;
    // Counts places downwards from the corner button: 1 step gives (-88, -225), 2 steps give (-88,
    // -365). Steps of 140 leave 16 between buttons of 124.
    const auto below = [](float steps, Vec2 size) {
        return At(anchor::kTopRight, kCorner - Vec2(0, steps * kStep), size);
    };
    Node& root = AddRect(parent, "Settings");
    auto& settings = root.Add<SettingsUI>();
    // Starts at alpha 0, to match the two switches that are made inactive below.
    settings.background =
        AddImage(root, "Tray", below(1, {kStep, 3 * kStep}), sprites::Panel(kStep / 2), Faded(kInk, 0));
    settings.settingsButton = AddSettingsButton(root);
    AddSwitches(settings, root, below(1, kButtonSize), below(2, kButtonSize));
    settings.soundButton->node.SetActive(false);
    settings.vibrationButton->node.SetActive(false);
    return settings;
}

SettingsPanelUI& AddSettingsPanel(Node& parent) {
    auto& settings = AddRect(parent, "Settings").Add<SettingsPanelUI>();
    settings.settingsButton = AddSettingsButton(settings.node);
    // Holds the backdrop and the card but not the corner button, so the group's alpha leaves that
    // button alone.
    settings.content = AddRect(settings.node, "Panel").Add<CanvasGroup>();
    settings.background = AddBlocker(settings.content->node, "Backdrop", kNight);
    // Replaces the place from AddBlocker, which ends at the parent's edges, with one that reaches
    // 400 further on each side.
    SetPlace(settings.background->node, Filling(-400));  // beyond a safe area too

    Node& card = AddCard(settings.content->node, Centered({760, 680}), "Settings", kBlue);
    settings.settingsHolder = card;
    AddSwitches(settings, card, Centered(Vec2(210), {-150, 70}), Centered(Vec2(210), {150, 70}));
    settings.showPrivacyPolicyButton = true;
    settings.privacyPolicyButton =
        AddTextButton(card, "Privacy policy", Centered({520, 130}, {0, -160}), kViolet, "Privacy Policy", 52);
    settings.closeSettingsButton =
        AddIconButton(card, "Close settings", At(anchor::kBottom, {0, -110}, Vec2(140)), kRed, Icon::Close);
    return settings;
}

}  // namespace content
