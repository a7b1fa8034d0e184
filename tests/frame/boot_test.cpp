#include "content/game.h"
#include "engine/machine/screen.h"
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
        EXPECT_TRUE(RunUntil([this] { return GetEngine().IsAborted(); }));
        EXPECT_EQ(CountLogged(message), 1);
    }
}

}  // namespace
