/*
 * Uses the developer tools inside a full level, calling them directly instead of tapping, and
 * checks that they reach its canvas, light, effects and states and leave no trace in the next map.
 * The last two tests turn to the game's own quality presets: they step the engine with frames of
 * chosen lengths and check the level on which the quality settles.
 */
#include "content/game.h"
#include "devtools/panel/developer_panel.h"
#include "devtools/performance/perfomance_tester.h"
#include "devtools/qa/qa_console.h"
#include "engine/render/environment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "support/level_test.h"

using namespace engine;
using namespace Orvik::DeveloperUtilities;

namespace {

using ToolsInALevel = LevelTest;

TEST_F(ToolsInALevel, AJumpStartsFromAFreshMapEvenIfTheOldLevelPlaysOn) {
    const Json level = Sample();
    Play(level);
    const auto freshLoop = Loop();
    const auto freed = [&](int step) { return level["steps"][step]["freed"].get<Place>(); };
    for (int step = 1; step <= 8; ++step) Free(freed(step));
    RunFor(1);
    // The loop must have changed by now, or finding the fresh one later would prove nothing.
    ASSERT_NE(Loop(), freshLoop);

    Resolve<QAConsole>().levelInputField->SetText("2");
    Resolve<QAConsole>().LoadLevel();
    // Frees one more cell while the jump is loading, so the old level still has a change to make
    // that must not reach the new map.
    Free(freed(9));
    WaitForLevel();
    EXPECT_EQ(Loop(), freshLoop);
    // Starting again reads the saved files, so the fresh map must have been written as well.
    Relaunch();
    EXPECT_EQ(Loop(), freshLoop);
    EXPECT_EQ(playtest::LevelNumber(), 2);
}

TEST_F(ToolsInALevel, TheToolsReachTheLevelsCanvasLightVolumeAndStates) {
    Play(Sample());
    std::vector<std::string> labels;
    for (const auto* button :
         Resolve<PerfomanceTester>().node.GetAllInChildren<PerfomanceTesterButton>(true)) {
        labels.push_back(button->text->text);
    }
    // The order counts too: the scene's features come first, then its effects.
    EXPECT_THAT(labels, testing::ElementsAre("Skybox", "Shadows", "Post Processing", "Bloom", "Vignette"));

    Resolve<QAConsole>().ToggleMenuUI();
    EXPECT_FALSE(Grid()._gameCanvas->IsEnabled());
    EXPECT_FALSE(Named("Menu").Get<Canvas>()->IsEnabled());

    Resolve<QAConsole>().WinLevel();
    EXPECT_EQ(CountLogged("Analytics - CompleteLevel:1"), 1);
}

TEST_F(ToolsInALevel, ClosingTheToolsBringsBackTheInterfaceThatTheyHid) {
    Play(Sample());
    // t presses "Hide UI" or "Show UI", and j jumps to the next level.
    for (const std::string actions : {"t", "", "tj", "tjt"}) {
        for (const char action : actions) {
            if (action == 't') Resolve<QAConsole>().ToggleMenuUI();
            if (action == 'j') Resolve<GameProgressController>().JumpToLevel(playtest::LevelNumber() + 1);
            WaitForLevel();
        }
        Resolve<DeveloperPanel>().HideTools();
        EXPECT_TRUE(Grid()._gameCanvas->IsEnabled()) << actions;
        EXPECT_TRUE(Named("Menu").Get<Canvas>()->IsEnabled()) << actions;
        EXPECT_EQ(Resolve<QAConsole>().toggleMenuUIText->text, "Hide UI");
    }
}

TEST_F(ToolsInALevel, TheGamesPresetsSettleOnAMachineThatIsTooSlowForTheBest) {
    // Indexed by quality level: only the best one is too heavy and drops to 32.
    constexpr std::array<double, 3> kFrameRateAtLevel{60, 60, 32};
    Play(Sample());
    int slowFrames = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        // Adds 1 for each frame spent on the best level.
        slowFrames += Quality::Level() == 2;
        GetEngine().Step(1 / kFrameRateAtLevel.at(Quality::Level()));
    }
    EXPECT_EQ(Quality::Level(), 1);
    // Fewer than 320 frames, ten seconds' worth at 32, so the controller may not keep climbing
    // back to a level that it can't hold.
    EXPECT_LT(slowFrames, 10 * 32);
}

TEST_F(ToolsInALevel, TheGamesPresetsKeepTheBestThroughASlowStartAndOnASlowDisplay) {
    struct Spell {
        double frameTime;
        int frames;
    };
    // Two seconds at 10 frames a second, two stalls of 3 s, and a 30 Hz display that can't show 60
    // however fast the machine is. None of them is a reason to give up the best level.
    const std::pair<int, std::vector<Spell>> runs[] = {
        {60, {{0.1, 20}, {1 / 60.0, 400}}},
        {60, {{3, 2}, {1 / 60.0, 400}}},
        {30, {{1 / 30.0, 400}}},
    };
    for (const auto& [refreshRate, spells] : runs) {
        // Set before the launch, so the game starts with this display.
        machine.display.refreshRate = refreshRate;
        Launch(content::MakeGameOfScenes(BareLevels(1)));
        for (const Spell& spell : spells) {
            for (int frame = 0; frame < spell.frames; ++frame) GetEngine().Step(spell.frameTime);
        }
        EXPECT_EQ(Quality::Level(), 2) << spells.front().frameTime;
    }
}

}  // namespace
