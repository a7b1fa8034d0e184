/*
 * Tries the settings in the booted menu, by name, and a separate settings panel built with Place:
 * what a tap changes, what reaches the disk, and when the faded parts stop being there.
 */
#include "content/menu/settings.h"

#include "support/menu_test.h"

using namespace engine;

namespace {

using SettingsTest = MenuTest;

TEST_F(SettingsTest, AChoiceIsAppliedAndSavedAtOnce) {
    EXPECT_FALSE(Named("Sound").IsActive());
    Tap(Named("Settings button"));
    Tap(Named("Sound"));
    EXPECT_EQ(GetFeedback().masterVolume, 0);
    EXPECT_FALSE(OnDisk().Settings.SoundEnabled);
    Tap(Named("Vibration"));
    EXPECT_FALSE(OnDisk().Settings.VibrationEnabled);
    // One tick for opening the settings and one for the sound switch.
    EXPECT_EQ(machine.vibrations.Items().size(), 2U) << "switching it off gives no tick";

    Boot();
    EXPECT_EQ(GetFeedback().masterVolume, 0);
    Tap(Named("Settings button"));
    Tap(Named("Vibration"));
    // The saved choice keeps the opening tap silent after the boot; switching vibration on gives
    // the third tick.
    EXPECT_EQ(machine.vibrations.Items().size(), 3U);
}

TEST_F(SettingsTest, TheSwitchesGoOnlyOnceTheyHaveFaded) {
    const Image& tray = *Named("Tray").Get<Image>();
    Tap(Named("Settings button"));
    RunFor(0.3);
    EXPECT_EQ(tray.color.a, 1);
    Tap(Named("Settings button"));
    // The fade-out is still going after 0.1 s and over by 0.3 s.
    RunFor(0.1);
    EXPECT_TRUE(Named("Sound").IsActive());
    RunFor(0.2);
    EXPECT_FALSE(Named("Sound").IsActive());
    EXPECT_EQ(tray.color.a, 0);
}

TEST_F(SettingsTest, ThePanelTakesPointersUntilItHasClosedAndSurvivesADoubleTap) {
    auto& panel = Place(content::AddSettingsPanel);
    panel.Init();
    const auto tapAndSettle = [this](const Button& button, int times) {
        for (int i = 0; i < times; ++i) Tap(button.node);
        RunFor(0.6);
    };
    tapAndSettle(*panel.settingsButton, 1);
    // The second tap turns the closing panel back, and it must settle fully open, not half faded.
    tapAndSettle(*panel.closeSettingsButton, 2);
    EXPECT_TRUE(panel.IsOpened());
    EXPECT_EQ(panel.content->alpha, 1);
    EXPECT_FLOAT_EQ(panel.background->color.a, 0.75f);
    tapAndSettle(*panel.closeSettingsButton, 1);
    EXPECT_EQ(panel.content->alpha, 0);
    // The closed panel no longer catches the pointer, which reaches what lies beneath.
    EXPECT_EQ(Canvas::GraphicAt(Vec2(540, 960))->node.name, "Surface");
}

}  // namespace
