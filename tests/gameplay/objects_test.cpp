/*
 * Drives the train past resources, zombies, the fuel post, building sites and the workbench, and
 * checks what each gives, takes and leaves behind. A test loads a level, often with one cell
 * changed or a building added, then advances time until a condition holds. Cargo leaves the stack
 * at a stop inside a zone and takes effect only when the parts land, so many checks wait between
 * the stop and the result. Refs read false once their object is destroyed, which is how the tests
 * see things vanish.
 */
#include "engine/render/particle_system.h"
#include "engine/ui/graphics.h"
#include "frame/helpers/event_channels.h"
#include "gameplay/objects/building.h"
#include "gameplay/objects/generator_movement.h"
#include "gameplay/objects/resource_part.h"
#include "gameplay/objects/workbench.h"
#include "gameplay/objects/zombie.h"
#include "support/level_test.h"

using namespace engine;

namespace {

struct ObjectsTest : LevelTest {
    // The plain map with one cell changed.
    static Json WithOne(char letter, Place place = {11, 7}) {
        Json level = Lasting();
        SetSymbol(level, place, letter);
        return level;
    }

    static Json Site(Place place, int cost) {
        return {{"kind", "cabin"}, {"cells", Json::array({place})}, {"cost", cost}};
    }
    static Ref<Resource> ResourceAt(Place place) { return Cell(place).node.GetInChildren<Resource>(); }
    static Heater& GetHeater() { return *Level()._heater; }

    // Gives the first zone that a loop cell holds, or null when no site has claimed one; the fuel
    // post's zone isn't found this way. Also serves as a RunUntil condition.
    static DropZone* SiteZone() {
        for (const GridObject* cell : Grid().Loop()) {
            if (cell->dropZone) return cell->dropZone.Get();
        }
        return nullptr;
    }

    // The head starts in the fuel post's zone.
    void UnloadHere() {
        // One step of driving and a release make a new stop, and it's the stop that triggers the
        // unload.
        Hold();
        Step();
        Lift();
    }
};

TEST_F(ObjectsTest, EachCarriageHitsOnceAPassAndTheCellOpensBehindTheTrain) {
    SaveChain({1, 2});
    Play(Lasting());
    const Ref<Resource> tree = ResourceAt({11, 7});
    tree->_hitNumberToDestroyCell = 2;
    tree->_spawnResourcePartNumber = 2;
    // A lap is 18 cells of 17 steps at 0.02 seconds, or 6.12 seconds.
    constexpr double kLap = 18 * 17 * 0.02;
    Hold();
    RunFor(2 * kLap);
    EXPECT_FALSE(tree->IsUsedUp());
    // Two laps of two carriages are 4 hits at 2 parts each: 8 parts, on the train or still lying
    // by the tree. The third lap brings 6 hits and 12 parts.
    EXPECT_EQ(Stack().Count() + Cell({10, 7}).resourceParts.size() + Cell({10, 8}).resourceParts.size(), 8U);

    ASSERT_TRUE(RunUntil([&] { return tree->IsUsedUp(); }, kLap));
    const Vec3 place = tree->node.Position();
    // Being used up isn't the end: the tree stays until the last carriage is about 7.2 away, so
    // its cell doesn't open under the train.
    ASSERT_TRUE(RunUntil([&] { return !tree; }, kLap));
    EXPECT_NEAR(glm::distance(Train().Carriages().back()->node.Position(), place), 7.2f, 0.25f);
    EXPECT_NE(Cell({11, 7}).type, GridObjectType::Resource);
    RunFor(kLap + 1);
    EXPECT_EQ(Stack().Count(), 12);
}

TEST_F(ObjectsTest, UnevenToughnessSpansItsRangeAndIsTheSameInEveryRun) {
    const auto toughness = [] {
        std::vector<int> hits;
        for (const Resource* resource : Grid().node.GetAllInChildren<Resource>())
            hits.push_back(resource->_hitNumberToDestroyCell);
        return hits;
    };
    Play(Lasting({{"hitsPerStage", 2}, {"extraHitsPerStage", 2}}));
    const std::vector<int> first = toughness();
    EXPECT_THAT(std::set(first.begin(), first.end()), testing::ElementsAre(2, 3, 4));
    // A new seed must change nothing, so toughness can't be drawn from the run's own random
    // numbers.
    ++machine.seed;
    Relaunch();
    EXPECT_EQ(toughness(), first);
}

TEST_F(ObjectsTest, BuyingACarriageMakesAUsedUpResourceWaitForTheNewTail) {
    Play(WithOne('o'));
    const Ref<Resource> pile = ResourceAt({11, 7});
    DriveUntil([] { return &Train().Carriages().back()->OccupiedCell() == &Cell({9, 5}); });
    ASSERT_TRUE(pile);
    Train()._upgradeAddEvent->OnEventRaised();
    pile->node.SetPosition(kZero);
    pile->resourcesCollider->node.SetActive(false);
    RunFor(1);
    EXPECT_TRUE(pile);
}

TEST_F(ObjectsTest, ACoinPilePaysFiveCoinsEvenIfItIsGoneBeforeTheLast) {
    SaveChain({});
    Play(WithOne('o'));
    const Ref<Resource> pile = ResourceAt({11, 7});
    pile->TakeHit();
    pile->TakeHit();
    pile->CheckDistance();  // there is no carriage, and the head is far away
    RunFor(0.1);
    // The pile is gone by now with coins still to come; the remaining second has to bring the
    // total from 100 to 105, so payment can't depend on the pile.
    EXPECT_FALSE(pile);
    RunFor(1);
    EXPECT_EQ(Coins(), 105);
}

TEST_F(ObjectsTest, AZombieWaitsForAWayWalksToTheRoadAndDiesUnderTheTrain) {
    Play(WithOne('z', {12, 7}));
    const Ref<Zombie> zombie = Scenes::Find<Zombie>();
    const auto state = [&] { return zombie->StateMachine->CurrentState()->StateName(); };
    RunFor(2);
    EXPECT_EQ(state(), "IdleState");

    for (const Place tree : {Place{11, 6}, {11, 7}}) ResourceAt(tree)->resourcesCollider->DisableObstacle();
    Step(2);
    EXPECT_EQ(state(), "WalkState");
    ASSERT_TRUE(RunUntil([&] { return state() == "AttackState"; }));
    EXPECT_TRUE(zombie->target->IsOnLoop());
    const Node& fence = *Ref(zombie->target->RoadPrefab->node.Find("Fence"));
    EXPECT_TRUE(RunUntil([&] { return fence.LocalScale().y < 0.7f; }, 2));

    DriveUntil([&] { return !zombie->node.IsActive(); }, 6);
    const Ref<Node> puff = Scenes::Active().root.Children().back();
    RunFor(2);
    EXPECT_FALSE(puff);
}

TEST_F(ObjectsTest, TheFuelPostTakesWholeLayersHoweverLongTheTrainIs) {
    SaveChain({1, 2, 3, 4, 5, 6});
    // A layer is 9 parts, and layers go until fuel and parts together exceed 100. 95 + 9 = 104
    // ends after one; 91 + 9 = 100 doesn't exceed it, so a second goes; a full post still takes
    // one; at 10 all 20 go.
    for (const auto& [fuel, taken] : {std::pair{95, 9}, {91, 18}, {100, 9}, {10, 20}}) {
        Play(Lasting({{"fuel", fuel}}));
        DriveUntil([] { return !Level()._dropZone->IsInZone(); });
        LoadCargo(20);
        UnloadHere();
        EXPECT_EQ(Stack().Count(), 20);
        DriveUntil([] { return &Head().OccupiedCell() == Grid().StartOfRoad(); });
        EXPECT_EQ(Stack().Count(), 20 - taken);
        RunFor(1);
        EXPECT_EQ(GetHeater().FuelAmount(), std::min(fuel + taken, 100));
        EXPECT_EQ(Scenes::Active().root.GetAllInChildren<ResourcePart>().size(), 20U - taken);
    }
}

TEST_F(ObjectsTest, TheHeatFollowsTheFuelWhichBurnsOnlyAfterADelivery) {
    Play(Lasting({{"fuel", 30}, {"burnTime", 0.1}}));
    RunFor(3);
    EXPECT_EQ(GetHeater().FuelAmount(), 30);
    // 30 fuel give a radius of 6 * 30 / 50 = 3.6, which reaches cell (7, 9) but not (7, 8).
    EXPECT_NEAR(GetHeater()._currentHeatRadius, 6 * 30 / 50.0, 0.01);
    EXPECT_TRUE(Cell({7, 9}).IsTerrainUp());
    EXPECT_FALSE(Cell({7, 8}).IsTerrainUp());

    LoadCargo(1);
    UnloadHere();
    RunFor(2.3);
    EXPECT_EQ(GetHeater().FuelAmount(), 31);
    ASSERT_TRUE(RunUntil([] { return !GetHeater()._coldingParticle->IsStopped(); }));
    EXPECT_EQ(GetHeater().FuelAmount(), 25);
    RunFor(8);
    EXPECT_EQ(GetHeater().FuelAmount(), 0);
    EXPECT_EQ(Cell({7, 9}).DissolveValue(), -40);
    EXPECT_EQ(Level().generatorMovement->_generatorRenderers[0]->OwnMaterial().color, kWhite);
}

TEST_F(ObjectsTest, PostAndGeneratorFollowTheStartOfTheRoad) {
    Play(Lasting());
    for (const Place tree : {Place{8, 11}, {7, 11}, {6, 11}}) Free(tree);
    ASSERT_EQ(Grid().StartOfRoad(), &Cell({7, 11}));
    RunFor(1);
    const Vec3 post = Cell({7, 11}).node.Position() + Vec3(0, 0.25f, 0.5f);
    EXPECT_TRUE(IsNear(Level()._dropZone->node.Position(), post));
    EXPECT_TRUE(IsNear(Level().generatorMovement->node.Position(), post - 3.5f * kForward));
}

TEST_F(ObjectsTest, ABuildingIsBuiltEarnsWhileWarmAndIsRestored) {
    Play(Lasting({{"fuel", 100}, {"buildings", {Site({8, 7}, 12)}}}));
    Ref<Building> cabin = Level()._buildings[0];
    ASSERT_TRUE(RunUntil(SiteZone));
    EXPECT_EQ(cabin->_progressText->text, "0 / 12");
    LoadCargo(30);
    DriveUntil([] { return SiteZone()->IsInZone(); });
    // The cost is 12 but whole layers go: two of 9 leave 30 - 18 = 12 on the train, and the
    // progress text stops at the cost.
    EXPECT_EQ(Stack().Count(), 12);
    ASSERT_TRUE(RunUntil([&] { return cabin->IsEarning(); }));
    EXPECT_EQ(cabin->_progressText->text, "12 / 12");
    EXPECT_FALSE(SiteZone());
    RunFor(2.3);
    EXPECT_EQ(Coins(), 103);

    GetHeater().SetFuelAmount(5);
    ASSERT_TRUE(RunUntil([&] { return !cabin->IsEarning(); }));
    const int coins = Coins();
    RunFor(3);
    EXPECT_EQ(Coins(), coins);

    Relaunch();
    cabin = Level()._buildings[0];
    EXPECT_TRUE(RunUntil([&] { return cabin->IsEarning(); }));
    EXPECT_TRUE(Named("Yard").IsActive());
    EXPECT_FALSE(Named("Site").IsActive());
    EXPECT_FALSE(SiteZone());
}

TEST_F(ObjectsTest, ARecordFromAnEarlierLevelFileBuildsNothingOnTheRailsOrOnADecoration) {
    Play(Lasting({{"buildings", {Site({8, 7}, 9), Site({6, 7}, 9)}}}));
    Free({11, 7});
    for (const auto& building : Level()._buildings) building->SpawnEndBuilding();

    Json decoration = Site({6, 7}, 9);
    decoration["static"] = true;
    // The records written by the first level now meet a level where the first site lies on the
    // loop and the second is a decoration.
    Play(Lasting({{"buildings", {Site({4, 7}, 9), decoration}}}));
    const Building& moved = *Level()._buildings[0];
    ASSERT_TRUE(Cell({4, 7}).IsOnLoop());
    EXPECT_FALSE(moved.node.GetInChildren<MeshRenderer>());
    EXPECT_TRUE(Level()._buildings[1]->node.GetInChildren<MeshRenderer>());

    // These move the loop off the site, which may then be completed from its record without asking
    // for parts.
    for (const Place tree : {Place{3, 6}, {3, 7}, {3, 8}, {3, 5}}) Free(tree);
    RunFor(1);
    EXPECT_TRUE(moved.IsFinished());
    EXPECT_FALSE(SiteZone());
}

TEST_F(ObjectsTest, SurplusLandingsDoNotCreditTheNextSiteThatUsesTheZone) {
    Play(Lasting({{"buildings", {Site({8, 7}, 9), Site({4, 7}, 50)}}}));
    const Ref<Building> hidden = Level()._buildings[1];
    ASSERT_TRUE(RunUntil(SiteZone));
    EXPECT_FALSE(hidden->node.Child(0).IsActive());
    DropZone& zone = *SiteZone();
    // Two layers of 9 go for a cost of 9, so the second lands after the site is finished.
    LoadCargo(18);
    DriveUntil([&] { return zone.IsInZone(); });
    RunFor(0.25);

    // Revealed so that it takes the zone between the first batch's landing and the second's.
    Cell({4, 7}).type = GridObjectType::Internal;
    hidden->CheckCells();
    ASSERT_TRUE(RunUntil([&] { return hidden->_progressText->text == "0 / 50"; }, 1));
    ASSERT_EQ(SiteZone(), &zone);
    // Nine parts are still on their way to the zone that has just changed hands; they have to
    // vanish without counting for the new site.
    ASSERT_EQ(Scenes::Active().root.GetAllInChildren<ResourcePart>().size(), 9U);
    RunFor(1);
    EXPECT_EQ(hidden->_progressText->text, "0 / 50");
    EXPECT_FALSE(Scenes::Find<ResourcePart>());
}

TEST_F(ObjectsTest, ASiteThatFindsNoRoadPieceTriesAgainAtTheNextUpdate) {
    Play(Lasting({{"buildings", {Site({4, 7}, 50)}}}));
    Building& site = *Level()._buildings[0];
    // With an empty mask the site's search finds no road piece, so it's revealed but gets no zone
    // until a rebuild with the mask restored.
    const LayerMask roads = std::exchange(site.roadsLayer, 0);
    for (const Place tree : {Place{3, 6}, {3, 7}, {3, 8}, {3, 5}}) Free(tree);
    RunFor(1);
    ASSERT_TRUE(site.node.Child(0).IsActive());
    EXPECT_FALSE(SiteZone());
    site.roadsLayer = roads;
    Grid().RebuildRoad();
    EXPECT_TRUE(SiteZone());
}

TEST_F(ObjectsTest, TheWorkbenchHandsBackAtTheNextStopAndMovesWithTheRoad) {
    Json level = Lasting({{"workbench", {{"partsPerCraft", 3}, {"craftTime", 1}, {"stock", 4}}}});
    // These lead the trace into a dead end shortly before the start.
    for (const Place tree : {Place{6, 10}, {5, 7}}) SetSymbol(level, tree, 'w');
    Play(level);
    Workbench& bench = *Scenes::Find<Workbench>();
    EXPECT_TRUE(bench.node.GetInParent<GridObject>()->IsOnLoop());
    EXPECT_EQ(bench._resourceNumberText->text, "4");
    LoadCargo(7);
    DriveUntil([&] { return bench.IsInZone(); });
    RunFor(3);
    // The stock of 4 comes back at the stop. Seven parts make two crafts of 3 with 1 left over,
    // and the new stock of 2 waits for the next stop.
    EXPECT_EQ(Stack().Count(), 4);
    EXPECT_EQ(bench.ResourceNumber(), 1);
    EXPECT_EQ(bench._resourceNumberText->text, "2");

    // Someone else empties the stack in the middle of this unload.
    LoadCargo(5);
    UnloadHere();
    Stack().Clear();
    RunFor(1);
    // Just the two crafted pieces are on the train, since what was cut off mid-unload doesn't come
    // back.
    EXPECT_EQ(Stack().Count(), 2);

    for (std::size_t i = 1; i < 20; ++i) Free(level["steps"][i]["freed"]);
    DriveUntil([&] { return !bench.IsInZone(); });
    DriveUntil([&] { return bench.IsInZone(); });
}

}  // namespace
