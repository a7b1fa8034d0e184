#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/level/level.h"
#include "frame/data/data_controllers.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/objects/drop_zone.h"
#include "gameplay/objects/heater.h"
#include "gameplay/train/carriage_movement.h"
#include "gameplay/train/item_stack.h"
#include "gameplay/train/train_movement_controller.h"
#include "gameplay/train/train_stats_controller.h"
#include "playtest/level_view.h"
#include "support/game_test.h"

// The whole game on one level, built from its file as in play. The tutorial has been seen.
class LevelTest : public GameTest {
protected:
    using Json = nlohmann::json;
    using Place = std::array<int, 2>;

    LevelTest();

    // A file of tests/data/roads: a level, and its loop after each step. Both "plain" ones have 14 × 14
    // cells, with the centre at (7, 7) and the start at (7, 10).
    static Json Sample(const std::string& name = "hex-plain");
    // A sample whose resources outlast any test, with these keys added.
    static Json Lasting(const Json& keys = Json::object(), const std::string& name = "hex-plain");
    static std::vector<content::Level> ShippedLevels();
    static void SetSymbol(Json& level, Place place, char symbol);

    void Play(const Json& level);
    void Play(const content::Level& level);
    // Quits and starts again on the same files.
    void Relaunch();
    void SaveChain(const std::vector<int>& levels);

    static SceneInitializer& Level() { return *engine::Ref(playtest::LoadedLevel()); }
    static GridController& Grid() { return *Level().gridController; }
    static GridObject& Cell(Place place) { return *engine::Ref(Grid().GetCell({place[0], 0, place[1]})); }
    static TrainStatsController& Train() { return *Level().trainStatsController; }
    static TrainMovement& Head() { return *Level()._trainMovements.front(); }
    static ItemStack& Stack() { return *Train()._itemStack; }
    static UpgradesController& Shop() { return *Level()._upgradesController; }
    static int Coins() { return Resolve<GameResourcesController>().Coins(); }
    static std::vector<Place> Loop();
    static std::vector<int> Chain();

    static void Hold();
    void Lift();
    void Buy(Upgrade upgrade);
    // Drives until the condition holds, and lets go.
    void DriveUntil(const std::function<bool()>& condition, double seconds = 30);
    // Does what a used-up resource does as it leaves.
    static void Free(Place place);
    static void LoadCargo(int parts);

private:
    std::vector<content::Level> _levels;
};
