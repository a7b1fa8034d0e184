#include <set>

#include "content/game.h"
#include "content/level/level_file.h"
#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "gameplay/map/neighbours_checker.h"
#include "support/level_test.h"

using namespace engine;

namespace {

constexpr int kShippedLevels = 6;

struct ShippedLevelTest : LevelTest, testing::WithParamInterface<int> {
    // The resources that are left and that a blade reaches from the loop.
    static std::vector<GridObject*> WithinReach() {
        const std::set<const GridObject*> loop(Grid().Loop().begin(), Grid().Loop().end());
        std::vector<GridObject*> reached;
        for (GridObject* cell : Grid().CurrentResources()) {
            const auto neighbours = cell->neighboursChecker->GetNeighbours();
            if (std::ranges::any_of(neighbours,
                                    [&](const GridObject* other) { return loop.contains(other); }))
                reached.push_back(cell);
        }
        return reached;
    }
};

TEST_P(ShippedLevelTest, CanBeFinishedInAnyHarvestOrder) {
    constexpr int kOrders = 200;
    const std::vector<content::Level> levels = content::ReadLevels(ASSETS_DIR "/levels");
    ASSERT_EQ(levels.size(), kShippedLevels);
    const content::Level& level = levels.at(static_cast<std::size_t>(GetParam()));

    for (int order = 1; order <= kOrders; ++order) {
        Quit();
        log.clear();
        machine.memoryFiles.contents.clear();
        Launch(content::MakeGame({level}));
        ASSERT_TRUE(RunUntil([] { return playtest::LoadedLevel() != nullptr; }));
        RandomSource random(static_cast<std::uint64_t>(order));
        while (!Grid().IsWon()) {
            const std::vector<GridObject*> reached = WithinReach();
            ASSERT_FALSE(reached.empty()) << level.name << " is stuck in order " << order;
            const Vector3Int place = reached[random.Next() % reached.size()]->placeInGrid;
            Free({place.x, place.z});
        }
        ASSERT_EQ(CountLogged("No road loop"), 0) << level.name << " lost its loop in order " << order;
        ASSERT_THAT(TakeExceptions(), testing::IsEmpty());
    }
}

TEST_P(ShippedLevelTest, TheCameraShowsTheTrainAndTheRoadAheadAtFullSpeedInAnyWindow) {
    const std::vector<content::Level> levels = content::ReadLevels(ASSETS_DIR "/levels");
    Launch(content::MakeGame({levels.at(static_cast<std::size_t>(GetParam()))}));
    WaitForLevel();
    Resolve<GameUpgradesController>().SetSpeed(Train()._maxSpeed);
    Hold();
    const Rect clearOfTheHud{{0.04f, 0.25f}, {0.92f, 0.55f}};
    for (const Vector2Int window : {Vector2Int(540, 960), Vector2Int(450, 1050), Vector2Int(1600, 900)}) {
        machine.display.size = window;
        const auto isHidden = [&](const Node& node) {
            return !clearOfTheHud.Contains(Vec2(Camera::Main()->WorldToScreen(node.Position())) /
                                           Vec2(window));
        };
        const auto isLost = [&] {
            return isHidden(Head().node) || isHidden(Head().OccupiedCell().nextRoadPart->nextRoadPart->node);
        };
        Step();
        EXPECT_FALSE(RunUntil(isLost, 15)) << window.x << " x " << window.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, testing::Range(0, kShippedLevels));

}  // namespace
