/*
 * Checks that the road loop, the saved tiles and what stands on the cells stay consistent while
 * cells are freed. Many tests play a sample level, free cells in the order its steps give, and
 * compare the resulting loop with the places recorded for that step or with the loop from before.
 * ExpectSoundLoop then looks beneath that list at links, indices and road pieces. Tests that need
 * a broken state write it straight into the grid or the stored files and follow with a rebuild or
 * a relaunch. The last tests cover road shapes, level looks and flashing materials.
 */
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "gameplay/map/flicker.h"
#include "gameplay/map/neighbours_checker.h"
#include "gameplay/map/prefabs_holders.h"
#include "gameplay/map/visual_settings.h"
#include "gameplay/objects/resource.h"
#include "gameplay/objects/resource_part.h"
#include "support/level_test.h"

using namespace engine;
using SaveLoadSystem::TilesSaveData;

namespace {

struct MapTest : LevelTest {
    static void FreeSteps(const Json& level, std::size_t count) {
        for (std::size_t i = 1; i <= count; ++i) Free(level["steps"][i]["freed"]);
    }

    // Walks the loop once: each cell's index must equal its position, its successor must link
    // back, and its active road piece must belong to it and face the next cell. The final pass
    // over all the spawned cells finds pieces left behind on cells that the road has quit.
    static void ExpectSoundLoop() {
        const GridController::Cells& loop = Grid().Loop();
        ASSERT_EQ(loop.size(), Loop().size());
        // The main road lists the same ring beginning one cell later, so the loop's first cell
        // closes it.
        EXPECT_EQ(Grid().MainRoad().back(), loop.front());
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const GridObject& cell = *loop[i];
            ASSERT_EQ(cell.IndexInRoad, static_cast<int>(i));
            ASSERT_EQ(cell.nextRoadPart->prevoiusRoadPart, &cell);
            ASSERT_EQ(cell.type, GridObjectType::Road);
            ASSERT_TRUE(cell.RoadPrefab && cell.RoadPrefab->node.IsActive());
            ASSERT_EQ(cell.RoadPrefab->BindedCell(), &cell);
            ASSERT_TRUE(IsNear(cell.RoadPrefab->node.Forward(),
                               Normalized(cell.nextRoadPart->node.Position() - cell.node.Position())));
        }
        for (const GridObject* cell : Grid().spawnedCells) {
            ASSERT_EQ(static_cast<bool>(cell->RoadPrefab), Grid().ContainsInMainRoad(*cell)) << cell->id;
        }
    }
};

struct SampleRoadTest : MapTest, testing::WithParamInterface<const char*> {};

TEST_P(SampleRoadTest, FollowsTheIndependentModelAtEveryStep) {
    const Json level = Sample(GetParam());
    Play(level);
    for (const Json& step : level["steps"]) {
        SCOPED_TRACE(step["freed"].dump());
        // Asked before the step's cell is freed, so a win before the last step fails here.
        EXPECT_FALSE(Grid().IsWon());
        if (!step["freed"].is_null()) Free(step["freed"]);
        ASSERT_EQ(Loop(), step["loop"].get<std::vector<Place>>());
        // A fatal assertion only leaves the helper, so this wrapper is what ends the test after
        // it.
        ASSERT_NO_FATAL_FAILURE(ExpectSoundLoop());
    }
    EXPECT_TRUE(Grid().IsWon());
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRoadTest, testing::Values("hex-plain", "hex-pockets", "rect-plain"));

TEST_F(MapTest, WithoutAnyLoopTheOldOneStaysAndTheRebuildGoesOn) {
    Play(Sample());
    const std::vector<Place> before = Loop();
    // With the whole western belt gone at once, the road beside it would turn Internal.
    for (GridObject* cell : Grid().spawnedCells) {
        if (cell->placeInGrid.x < 6 && cell->IsBlocked()) cell->type = GridObjectType::Empty;
    }
    Grid().RebuildRoad();
    EXPECT_EQ(CountLogged("No road loop"), 1);
    EXPECT_EQ(Loop(), before);
    ExpectSoundLoop();
    // The old loop is kept but the rebuild isn't abandoned: its later work still reaches the disk.
    EXPECT_TRUE(OnDisk().Progress.LevelGeneratedFirstTime);
}

TEST_F(MapTest, ALoopTracedTheOtherWayRoundIsTurnedRound) {
    Play(Sample());
    const std::vector<Place> before = Loop();
    // The trace never leaves the start towards its previous link, so this sends it off backwards.
    GridObject& start = *Grid().StartOfRoad();
    start.prevoiusRoadPart = start.nextRoadPart;
    Grid().RebuildRoad();
    EXPECT_EQ(CountLogged("No road loop"), 0);
    // Same places in the same order, so the reversed trace was put back into the road's driving
    // direction.
    EXPECT_EQ(Loop(), before);
    EXPECT_EQ(Grid().MainRoad().front(), start.nextRoadPart);
    ExpectSoundLoop();
}

TEST_F(MapTest, ARelaunchGoesOnFromTheSavedTiles) {
    const Json level = Sample();
    Play(level);
    FreeSteps(level, 8);
    const std::vector<Place> loop = Loop();
    // Counted before the wait: the eight frees have to end up in a single delayed write.
    const int writes = machine.memoryFiles.writeCounts[kTilesFile];
    RunFor(0.3);
    EXPECT_EQ(machine.memoryFiles.writeCounts[kTilesFile], writes + 1);

    Relaunch();
    EXPECT_EQ(Loop(), loop);
    // 24 resources less the 8 freed; the list and the scene have to agree.
    EXPECT_EQ(Grid().CurrentResources().size(), 16U);
    EXPECT_EQ(Grid().node.GetAllInChildren<Resource>().size(), 16U);
}

TEST_F(MapTest, TilesThatDoNotFitAreDropped) {
    const Json level = Sample();
    Play(level);
    const std::vector<Place> ownLoop = Loop();
    FreeSteps(level, 8);
    const std::string standing = Grid().CurrentResources().front()->id;
    // Gives the buildings record an entry, so that its emptying further down can be observed.
    Resolve<GameBuildingsController>().SetBuildings({{"cabin 1", 1}});
    RunFor(0.3);
    Quit();
    const auto files = machine.memoryFiles.contents;

    using Tiles = SaveLoadSystem::TileDictionary;
    const auto retype = [](const std::string& id, GridObjectType type) {
        return [=](Tiles& tiles) { tiles[id] = {id, type}; };
    };
    // Each entry spoils the record in one way: just one tile left, an id the level doesn't have, a
    // type that contradicts the level, or a road cut at x = 7. One misfit is enough to discard all
    // the saved tiles, and the level starts over with its own loop and 24 resources.
    const std::function<void(Tiles&)> damages[] = {
        [](Tiles& tiles) { tiles = {*tiles.begin()}; },
        retype("(99, 0, 0)", GridObjectType::Locked),
        retype("(0, 0, 0)", GridObjectType::Resource),  // nothing stands there to be cleared
        retype(standing, GridObjectType::Locked),       // only a win does that
        [&](Tiles& tiles) {
            // Walks a copy because retype assigns into the map itself.
            for (const auto& entry : Tiles(tiles)) {
                if (entry.second.tileType == GridObjectType::Road && entry.first.starts_with("(7,")) {
                    retype(entry.first, GridObjectType::Empty)(tiles);
                }
            }
        },
    };
    for (const auto& damage : damages) {
        Quit();
        machine.memoryFiles.contents = files;
        auto record = OnDisk<TilesSaveData>(kTilesFile);
        damage(*record.TilesData.tiles);
        PutOnDisk(kTilesFile, record);
        Relaunch();
        EXPECT_EQ(Loop(), ownLoop);
        EXPECT_EQ(Grid().node.GetAllInChildren<Resource>().size(), 24U);
        EXPECT_EQ(OnDisk().BuildingsData.buildings->Count(), 0U);
        ExpectSoundLoop();
    }
    EXPECT_EQ(CountLogged("don't fit"), 5);
}

TEST_F(MapTest, AGameClosedOnTheWinScreenIsWonAtItsNextStartAndOnlyOnce) {
    // The gap in the wall keeps the cell below it from opening.
    Json level = Sample("rect-plain");
    SetSymbol(level, {6, 12}, '.');
    Play(level);
    Free({6, 11});
    // Walks a copy because freeing a cell takes it out of the current resources.
    for (const GridObject* cell : GridController::Cells(Grid().CurrentResources()))
        Free({cell->placeInGrid.x, cell->placeInGrid.z});
    ASSERT_TRUE(Grid().IsWon());
    const std::vector<Place> loop = Loop();
    Relaunch();
    EXPECT_TRUE(Grid().IsWon());
    EXPECT_EQ(Loop(), loop);
    EXPECT_FALSE(Scenes::Find<Resource>());
    EXPECT_FALSE(Grid()._gameCanvas->node.IsActive());

    // Shown again by hand: if the rebuild ran the win a second time, the canvas would be hidden
    // once more.
    Grid()._gameCanvas->node.SetActive(true);
    Grid().RebuildRoad();
    EXPECT_TRUE(Grid()._gameCanvas->node.IsActive());
}

TEST_F(MapTest, PartsAndZonesStayOnRecordAndOnTheLoop) {
    Json level = Lasting({{"partsPerHit", 2}}, "hex-pockets");
    for (const Place place : {Place{8, 9}, {9, 9}, {10, 9}, {9, 8}, {8, 10}, {10, 10}}) {
        level["buildings"].push_back({{"kind", "cabin"}, {"cells", Json::array({place})}});
    }
    Play(level);
    RunFor(0.5);
    for (Resource* resource : Grid().node.GetAllInChildren<Resource>()) resource->TakeHit();
    // With no room on the train, the parts stay on the road instead of being picked up.
    Stack().SetCapacity(0);
    const std::size_t parts = Grid().node.GetAllInChildren<ResourcePart>().size();
    ASSERT_GT(parts, 40U);

    // Faster than anything lands or finishes moving, and with the train running through the zones.
    Hold();
    for (std::size_t i = 1; i < 50; ++i) {
        Free(level["steps"][i]["freed"]);
        Step(5);
    }
    RunFor(1);
    std::size_t partsOnLoop = 0;
    int zones = 0;
    for (const GridObject* cell : Grid().Loop()) {
        for (const auto& part : cell->resourceParts) {
            EXPECT_TRUE(IsNear(part->node.Position(), cell->RoadPosition(), 0.75f));
            ++partsOnLoop;
        }
        if (!cell->dropZone) continue;
        EXPECT_TRUE(IsNear(cell->dropZone->node.Position(), cell->node.Position(), 0.6f));
        ++zones;
    }
    // Not an equality, because resources that the moving train hits can drop further parts.
    EXPECT_GE(partsOnLoop, parts);
    EXPECT_EQ(zones, 6);
}

TEST_F(MapTest, ACellThatWouldCutTheWallStaysBlockedButNoLongerCounts) {
    Json level = Sample("rect-plain");
    SetSymbol(level, {6, 12}, '.');
    Play(level);
    const std::size_t count = Grid().startResources.size();
    Free({6, 11});
    EXPECT_EQ(Cell({6, 11}).type, GridObjectType::Resource);
    // Taken off the count though still blocked, since otherwise the level could not be won.
    EXPECT_EQ(Grid().CurrentResources().size(), count - 1);
    EXPECT_FALSE(Cell({0, 13}).neighboursChecker->CanBeUnlocked());
}

TEST_F(MapTest, ShapesFollowTheStepsAndTheTurn) {
    using enum RoadType;
    Play(Sample());
    const RoadsPrefabsHolder& roads = *RoadsPrefabsHolder::Instance();
    // The turn becomes soft at exactly 50 degrees and is sharp at 100; a positive angle bends
    // right.
    const std::pair<float, RoadType> turns[] = {{49.9f, Straight},
                                                {50, SoftTurnRight},
                                                {-50, SoftTurnLeft},
                                                {100, SharpTurnRight},
                                                {-100, SharpTurnLeft}};
    for (const auto& [angle, shape] : turns) EXPECT_EQ(roads.GetHexRoad(angle).type, shape) << angle;
    EXPECT_EQ(Cell({7, 4}).currentRoadType, SoftTurnRight);

    constexpr Vector3Int kEast{1, 0, 0}, kNorth{0, 0, 1};
    // The names give the two sides a piece joins: driving east enters from the left, so leaving
    // north is TopLeft. A reversal and a diagonal step match no such pair and come out Vertical.
    const std::tuple<Vector3Int, Vector3Int, RoadType> steps[] = {
        {kEast, kNorth, TopLeft},         {kNorth, kEast, BotRight},    {kEast, -kNorth, BotLeft},
        {-kNorth, kEast, TopRight},       {-kEast, -kEast, Horizontal}, {kEast, -kEast, Vertical},
        {kEast + kNorth, kEast, Vertical}};
    for (const auto& [in, out, shape] : steps) EXPECT_EQ(roads.GetRectRoad(in, out).type, shape);
}

TEST_F(MapTest, ALevelGetsItsLookWhenItHasLoaded) {
    Play(Lasting({{"water", true}, {"look", "night"}}));
    const auto& changer = Resolve<VisualSettingChanger>();
    const LevelVisualSettings& settings = *changer.GetSettings(1);
    EXPECT_EQ(GetEnvironment().skybox, settings.skyboxMaterial);
    EXPECT_EQ(Light::Main()->color, settings.lightColor);
    EXPECT_EQ(changer.waterMeshRenderer->materials.front()->shader, Shader::Water);
    EXPECT_EQ(Ref(Scenes::Find<RecieveMaterialFromVisualSettings>())->meshRenderer->materials.front(),
              settings.objectsMaterial);
}

TEST_F(MapTest, OverlappingFlashesLeaveTheRendererAsTheyShould) {
    Node& node = CreateNode("Flashing");
    auto& materials = node.Add<MeshRenderer>().materials = {std::make_shared<Material>()};
    const MaterialPtr own = materials.front();
    auto& flicker = node.Add<Flicker>();
    flicker.flickMaterial = std::make_shared<Material>();
    flicker.flickMaterial->color.a = 0.6f;

    flicker.Flick();
    Step(2);
    flicker.Flick();
    // The node's own material and one for each running flash; each flash has to take off its own.
    EXPECT_EQ(materials.size(), 3U);
    RunFor(0.3);
    EXPECT_THAT(materials, testing::ElementsAre(own));

    // What a building gets that stands half in the heat: it must stay cold.
    flicker.FlickMax();
    RunFor(1);
    // This must be overruled by the FlickMax right after it; otherwise the second material would
    // be gone or faded a second later.
    flicker.FlickMin();
    flicker.FlickMax();
    RunFor(1);
    ASSERT_EQ(materials.size(), 2U);
    EXPECT_FLOAT_EQ(materials.back()->color.a, 0.6f);
}

}  // namespace
