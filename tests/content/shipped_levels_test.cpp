/*
 * Plays the shipped levels in a running game, to prove that they can be won, that their building
 * sites come into reach and that the camera keeps the train in view. Each test runs once for each
 * level, with the parameter as an index into ShippedLevels(). The two harvesting tests share
 * WithinReach, which is asked again after cells are freed because the loop and the remaining
 * resources change.
 */
#include <set>

#include "content/game.h"
#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "gameplay/map/neighbours_checker.h"
#include "support/level_test.h"

using namespace engine;

namespace {

// The parameter range at the bottom is built from this number, so a level added without raising it
// would go untested. The first test compares it with the real list.
constexpr int kShippedLevels = 6;

struct ShippedLevelTest : LevelTest, testing::WithParamInterface<int> {
    const content::Level level = ShippedLevels().at(static_cast<std::size_t>(GetParam()));

    // The resources that are left and that a blade reaches from the loop.
    static std::vector<GridObject*> WithinReach() {
        // Every neighbour of every remaining resource is looked up here, hence a set.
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
    constexpr int kMostReloads = 8;
    ASSERT_EQ(ShippedLevels().size(), kShippedLevels);
    const auto load = [&] {
        Launch(content::MakeGame({level}));
        ASSERT_TRUE(RunUntil([] { return playtest::LoadedLevel() != nullptr; }));
    };

    for (int order = 1; order <= kOrders; ++order) {
        SCOPED_TRACE(testing::Message() << level.name << " in order " << order);
        // Quitting comes before the clearing, so that nothing the last run writes on its way out
        // reaches this order. The log is emptied too, as the counts at the end are for one order
        // only.
        Quit();
        log.clear();
        machine.memoryFiles.contents.clear();
        load();
        // Seeded with the order's number, so the order named in a failure's trace picks the same
        // way again.
        RandomSource random(static_cast<std::uint64_t>(order));
        for (int reloads = 0; !Grid().IsWon();) {
            const std::vector<GridObject*> reached = WithinReach();
            if (reached.empty()) {
                // Cells that couldn't open wall the rest in, until a reload regrows their resources.
                ASSERT_LE(++reloads, kMostReloads);
                // The files in memory stay this time, so the level goes on from its save. The
                // ninth such reload fails the order.
                load();
                continue;
            }
            const GridObject& cell = *reached[random.Next() % reached.size()];
            Free({cell.placeInGrid.x, cell.placeInGrid.z});
            // Only a hex level may leave a freed cell blocked.
            ASSERT_TRUE(level.isHex || !cell.IsBlocked())
                << cell.id << " is left for the rails to wind round";
        }
        ASSERT_EQ(CountLogged("No road loop") + CountLogged("don't fit"), 0);
        ASSERT_THAT(TakeExceptions(), testing::IsEmpty());
    }
}

// The starting fuel doesn't burn before the first delivery, so such a building would earn for ever.
TEST_P(ShippedLevelTest, EverySiteComesIntoReachAndNoneIsWarmOnTheStartingFuel) {
    Play(level);
    // Static buildings are exempt, and the first cell of a plan answers for the whole building.
    const auto expectOfSites = [&](const char* what, auto holds) {
        for (const content::Level::Building& plan : level.buildings) {
            const GridObject& cell = Cell({plan.cells.front().x, plan.cells.front().y});
            EXPECT_TRUE(plan.isStatic || holds(cell)) << cell.id << " is not " << what;
        }
    };
    // Frees the resources a ring at a time: the list is taken before any of it is freed, so cells
    // uncovered by this ring wait for the next pass.
    for (std::vector<GridObject*> ring; !(ring = WithinReach()).empty();) {
        RunFor(3);
        // Checked before each ring goes, once the game has had time to react to the one before.
        expectOfSites("cold", [](const GridObject& cell) { return !cell.IsTerrainUp(); });
        for (const GridObject* cell : ring) Free({cell->placeInGrid.x, cell->placeInGrid.z});
    }
    EXPECT_TRUE(Grid().IsWon());
    expectOfSites("enclosed", [](const GridObject& cell) { return cell.type == GridObjectType::Internal; });
}

TEST_P(ShippedLevelTest, TheCameraShowsTheTrainAndTheRoadAheadAtFullSpeedInAnyWindow) {
    Play(level);
    Resolve<GameUpgradesController>().SetSpeed(Train()._maxSpeed);
    Hold();
    // In fractions of the window, as isHidden divides the screen position by the window's size.
    const Rect clearOfTheHud{{0.04f, 0.25f}, {0.92f, 0.55f}};
    for (const Vector2Int window : {Vector2Int(540, 960), Vector2Int(450, 1050), Vector2Int(1600, 900)}) {
        machine.display.size = window;
        const auto isHidden = [&](const Node& node) {
            return !clearOfTheHud.Contains(Vec2(Camera::Main()->WorldToScreen(node.Position())) /
                                           Vec2(window));
        };
        const auto isLost = [&] {
            // The second point lies two road parts ahead of the head.
            return isHidden(Head().node) || isHidden(Head().OccupiedCell().nextRoadPart->nextRoadPart->node);
        };
        // Gives the camera a frame to take in the new window size before it is judged.
        Step();
        // Running out of time is the good outcome here, since isLost then never held.
        EXPECT_FALSE(RunUntil(isLost, 15)) << window.x << " x " << window.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, testing::Range(0, kShippedLevels));

}  // namespace
