/*
 * Runs the game on a simulated machine to check its start and the passage from level to level.
 * Each test boots or launches the game, asks for levels or sends touches, and advances time with
 * helpers such as RunUntil and WaitForLevel. The outcome is read from the active scene, the log
 * and the stored files.
 */
#include "content/game.h"
#include "engine/machine/screen.h"
#include "engine/ui/graphics.h"
#include "frame/data/game_progress_controller.h"
#include "frame/input/input_system.h"
#include "frame/scenes/scene_loader.h"
#include "support/game_test.h"

using namespace engine;
using namespace SaveLoadSystem;

namespace {

using BootTest = GameTest;

TEST_F(BootTest, FirstStartCreatesTheSavesAndLoadsLevelOne) {
    Boot();
    EXPECT_EQ(Scenes::Active().buildIndex, 1);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    EXPECT_EQ(machine.memoryFiles.contents[kSaveFile], Encode(SaveData()));
    EXPECT_EQ(machine.memoryFiles.contents[kTilesFile], Encode(TilesSaveData()));
    EXPECT_EQ(machine.memoryFiles.contents[kUpgradesFile], Encode(UpgradesSaveData()));
    EXPECT_EQ(CountLogged("Analytics - StartLevel:"), 1);
}

TEST_F(BootTest, EndsTheProgramInsteadOfHangingBehindTheCover) {
    const SceneDescription broken{"Broken", [](Node&) { throw std::runtime_error("no road"); }};
    const std::pair<std::vector<SceneDescription>, const char*> cases[] = {
        {{}, "The game has no levels"}, {{broken}, "can't be loaded: no road"}};
    for (const auto& [levels, message] : cases) {
        Launch(content::MakeGameOfScenes(levels));
        // Neither an empty list nor a scene whose builder throws may leave the game waiting, so
        // the run has to reach an abort with the reason logged once.
        EXPECT_TRUE(RunUntil([this] { return GetEngine().IsAborted(); }));
        EXPECT_EQ(CountLogged(message), 1);
    }
}

TEST_F(BootTest, LevelNumbersCycleThroughTheScenes) {
    Boot();
    auto& progress = Resolve<GameProgressController>();
    // Three scenes repeat as (level - 1) % 3 + 1, so 7 gives 1 and 5 gives 2. Levels 0 and -4 are
    // refused and leave level 5 with its scene 2, so they have to come after it.
    for (const auto& [level, scene] : {std::pair{3, 3}, {7, 1}, {5, 2}, {0, 2}, {-4, 2}}) {
        progress.ToLevel(level);
        WaitForLevel();
        EXPECT_EQ(Resolve<SceneLoader>().CurrentScene(), scene) << level;
    }
    EXPECT_EQ(progress.CurrentLevel(), 5);
}

TEST_F(BootTest, ALoadHappensBehindTheCoverAndASecondRequestIsIgnored) {
    Boot();
    std::string seen;
    auto& loader = Resolve<SceneLoader>();
    const auto note = [&seen](const char* what) {
        // The scene index is read when the event fires, which is why "leaving" still reports the
        // old scene and "loaded" the new one.
        return [&seen, what] {
            const bool covered = Named("Sky").Get<Image>()->color.a > 0.99f;
            seen +=
                fmt::format("{} {} {}; ", what, Scenes::Active().buildIndex, covered ? "covered" : "bare");
        };
    };
    loader.OnLevelStartLoading.Add(&loader, note("leaving"));
    loader.OnLevelLoaded.Add(&loader, note("loaded"));
    Resolve<InputSystem>().OnTouch.Add(&loader, note("touch"));

    auto& progress = Resolve<GameProgressController>();
    progress.NextLevel();
    // These two requests arrive during the load and are dropped: the save ends at level 2, not 3
    // or 9. The tap after them is under the cover and leaves no "touch" in the record.
    progress.NextLevel();
    progress.ToLevel(9);
    Tap(Vec2(500));
    ASSERT_TRUE(RunUntil([&] { return !progress.IsLoading(); }));
    EXPECT_EQ(OnDisk().Progress.Level, 2);

    // The cover is still going down.
    Tap(Vec2(500));
    RunFor(0.3);
    progress.NextLevel();
    WaitForLevel();
    Tap(Vec2(500));
    EXPECT_EQ(seen,
              "leaving 1 covered; loaded 2 covered; leaving 2 covered; loaded 3 covered; touch 3 bare; ");
}

}  // namespace
