/*
 * Checks the train's motion along the loop, its chain of carriages, its cargo stack and the
 * cameras. Drive tests advance by fixed steps or frames and compare positions, while chain tests
 * buy and merge in bursts and then let things settle. ExpectInLine is the common end state: after
 * the settling, head and carriages must stand in consecutive loop cells at one shared phase. The
 * saved chain is compared with the live one, as both must change together.
 */
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/step_smoothing.h"
#include "engine/ui/graphics.h"
#include "frame/helpers/event_channels.h"
#include "gameplay/map/flicker.h"
#include "gameplay/objects/resource_part.h"
#include "gameplay/train/cameras.h"
#include "support/level_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct TrainTest : LevelTest {
    // Head first, then the carriages from front to back. The pointers are raw, so fetch the list
    // again after the chain has changed.
    static std::vector<TrainMovement*> Parts() {
        std::vector<TrainMovement*> parts{&Head()};
        for (const auto& carriage : Train().Carriages()) parts.push_back(carriage.Get());
        return parts;
    }

    // Each part stands on the loop, in the cell behind the one before it, and only the last is the tail.
    static void ExpectInLine() {
        const std::vector<TrainMovement*> parts = Parts();
        for (std::size_t i = 1; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->OccupiedCell().nextRoadPart, &parts[i - 1]->OccupiedCell()) << i;
            // Every part shares the head's phase within its cell, so all of them cross cell
            // borders in the same step.
            EXPECT_EQ(parts[i]->DistanceTime(), Head().DistanceTime());
            EXPECT_EQ(parts[i]->IsLastCarriage(), i + 1 == parts.size());
            EXPECT_TRUE(parts[i]->OccupiedRoad());
            EXPECT_TRUE(
                IsNear(parts[i]->node.Position(), parts[i]->EvaluatePointPosition(Head().DistanceTime())));
            EXPECT_TRUE(IsNear(parts[i]->node.LocalScale(), kOne));
        }
    }

    std::vector<int> SavedChain() const {
        std::vector<int> levels;
        const auto record = OnDisk<SaveLoadSystem::UpgradesSaveData>(kUpgradesFile);
        for (const auto& entry : *record.UpgradesData.carriages) levels.push_back(entry.second);
        return levels;
    }
};

TEST_F(TrainTest, DrivesWhileHeldAndTakesAWholeNumberOfStepsACell) {
    Play(Lasting());
    const Vec3 edge = (Cell({7, 10}).node.Position() + Cell({6, 10}).node.Position()) / 2.0f;
    RunFor(1);
    EXPECT_TRUE(IsNear(Head().node.Position(), edge));

    Hold();
    // A cell takes 17 steps, so 51 steps end on cell 3 with no remainder; the exact zero below
    // depends on that.
    for (int step = 0; step < 3 * 17; ++step) GetEngine().Step(0.02);
    EXPECT_EQ(Head().OccupiedCell().IndexInRoad, 3);
    EXPECT_EQ(Head().DistanceTime(), 0);
    const auto& views = *Scenes::Find<CameraTargetManager>();
    EXPECT_TRUE(views._virtualCamera2->node.IsActive());

    Lift();
    const Vec3 stop = Head().node.Position();
    RunFor(1);
    EXPECT_EQ(Head().node.Position(), stop);
    EXPECT_FALSE(views._virtualCamera2->node.IsActive());
    ExpectInLine();
}

TEST_F(TrainTest, TheSpeedPulseAndTheEnginesSwayLeaveEachOtherAlone) {
    Play(Lasting());
    const Node& model = Train()._mainTrainFlicker->node;
    Hold();
    RunFor(1);
    Train().IncreaseSpeed();
    Step(4);
    const Vec3 sway = Head()._rotationTarget->LocalEuler();
    Step();
    EXPECT_NE(Head()._rotationTarget->LocalEuler(), sway);
    EXPECT_GT(model.WorldScale().x, 1.1f);
    Lift();
    RunFor(1);
    EXPECT_TRUE(IsNear(model.WorldScale(), kOne));
    EXPECT_TRUE(IsNear(model.Up(), kUp));
}

TEST_F(TrainTest, MergesTheFirstPairAndSavesTheChainInOneWrite) {
    // The first equal neighbours from the front become one carriage a level higher, without a
    // chain reaction: 2, 1, 1 gives 2, 2 and not 3. Two carriages at 10 stay apart, as that is the
    // limit.
    const std::pair<std::vector<int>, std::vector<int>> merges[] = {
        {{2, 1, 1}, {2, 2}}, {{1, 2, 2, 1}, {1, 3, 1}}, {{10, 10}, {10, 10}}, {{9, 9, 9}, {10, 9}}};
    for (const auto& [before, after] : merges) {
        Quit();
        SaveChain(before);
        Play(Lasting());
        const int writes = machine.memoryFiles.writeCounts[kUpgradesFile];
        Train().MergeCarriage();
        Train().CanMergeCarriage();
        // Asked while the merge still runs, so it's false even where the result, such as 2, 2,
        // could merge again.
        EXPECT_FALSE(Train().CanMerge());
        RunFor(0.5);
        EXPECT_EQ(Chain(), after);
        EXPECT_EQ(SavedChain(), after);
        EXPECT_EQ(machine.memoryFiles.writeCounts[kUpgradesFile] - writes, before == after ? 0 : 1);
        ExpectInLine();
    }
}

TEST_F(TrainTest, ACarriageThatClosesUpWhileTheTrainDrivesOffIsNeverSeenToGoBack) {
    SaveChain({1, 1, 2});
    Play(Lasting());
    // The smoothed child is what's compared, as its motion can differ from that of the carriage
    // node above it.
    const Node& looks = Train().Carriages().back()->node.GetInChildren<StepSmoothing>()->node;
    Train().MergeCarriage();
    Step(3);
    Hold();
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = looks.Position();
        Step();
        ASSERT_GE(glm::dot(looks.Position() - before, looks.Forward()), 0) << frame;
    }
    ExpectInLine();
}

TEST_F(TrainTest, CarriagesBoughtAndMergedInAHurryAllEndUpOnTheGround) {
    Play(Lasting());
    for (int i = 0; i < 12; ++i) Train().AddCarriage();
    EXPECT_EQ(SavedChain().size(), 10U);
    for (int i = 0; i < 30; ++i) {
        Train().MergeCarriage();
        Step(3);
        Train().AddCarriage();
    }
    RunFor(1);
    ExpectInLine();
}

TEST_F(TrainTest, NeverJumpsOrStopsWhileTheRoadIsRebuiltUnderIt) {
    for (const char* sample : {"hex-pockets", "rect-plain"}) {
        Quit();
        // Saved tiles belong to the previous sample, so they have to go before the next one
        // starts.
        machine.memoryFiles.contents.erase(kTilesFile);
        SaveChain({1, 2, 3, 4, 5, 6, 7, 8});
        const Json level = Lasting(Json::object(), sample);
        Play(level);
        Hold();
        RunFor(0.5);
        int stepsOffLoop = 0;
        // The last step is left out because it would win the level.
        for (std::size_t i = 1; i + 1 < level["steps"].size(); ++i) {
            Free(level["steps"][i]["freed"]);
            // Seven steps are less than the 17 a cell takes, so the road also changes while parts
            // are in mid-cell.
            for (int step = 0; step < 7; ++step) {
                const std::vector<TrainMovement*> parts = Parts();
                std::vector<Vec3> before;
                for (const TrainMovement* part : parts) before.push_back(part->node.Position());
                GetEngine().Step(0.02);
                for (std::size_t p = 0; p < parts.size(); ++p) {
                    const float moved = glm::distance(parts[p]->node.Position(), before[p]);
                    ASSERT_TRUE(moved > 0 && moved < 0.18f) << moved;
                    // Parts may finish driving the old road; the count proves later that this case
                    // really came up.
                    if (!parts[p]->OccupiedCell().IsOnLoop()) ++stepsOffLoop;
                    if (p == 0) continue;
                    // The larger axis distance must be 1: consecutive parts are in adjoining
                    // cells, diagonals included, and don't share one.
                    const Vector3Int gap =
                        parts[p]->OccupiedCell().placeInGrid - parts[p - 1]->OccupiedCell().placeInGrid;
                    ASSERT_EQ(std::max(std::abs(gap.x), std::abs(gap.z)), 1);
                }
            }
        }
        EXPECT_GT(stepsOffLoop, 0);
        RunFor(5);
        ExpectInLine();
    }
}

TEST_F(TrainTest, CarriagesCanBeAddedAndMergedDuringRebuilds) {
    const Json level = Lasting(Json::object(), "hex-pockets");
    Play(level);
    Hold();
    for (std::size_t i = 1; i + 1 < level["steps"].size(); ++i) {
        // Two adds to one merge, raised through the event channels, while the road changes
        // beneath.
        Free(level["steps"][i]["freed"]);
        (i % 3 == 0 ? Train()._upgradeMergeEvent : Train()._upgradeAddEvent)->OnEventRaised();
        Step(7);
    }
    RunFor(5.1);
    ExpectInLine();
    EXPECT_EQ(SavedChain(), Chain());
}

TEST_F(TrainTest, AFullStackGlowsUntilThereIsRoomHoweverOverfullItWas) {
    Play(Lasting());
    LoadCargo(103);
    RunFor(0.5);
    // Index 100 is 11 layers of 9 plus 1, hence layer 11, place 1.
    EXPECT_TRUE(
        IsNear(Stack().GetItems()[100]->node.LocalPosition(), Stack()._stackMode->_spaces * Vec3(0, 11, 1)));
    EXPECT_GT(Stack()._overstackFlick->OwnMaterial().color.a, 0.3f);
    // Leaves exactly 100, which is still full.
    for (int i = 0; i < 3; ++i) Stack().Pop();
    RunFor(1.1);
    EXPECT_EQ(Train()._capacityTMP->text, "MAX");
    EXPECT_EQ(Stack()._resourceCapacityImage->color, Color(1, 0, 0, 1));

    Buy(Upgrade::Capacity);
    RunFor(1.1);
    EXPECT_EQ(Train()._capacityTMP->text, "CAPACITY 100 / 110");
    EXPECT_EQ(Stack()._resourceCapacityImage->color, Stack()._resourceCapacityColor);
    // Sampled over many frames, so that a pulse still running would be caught between its low
    // points.
    for (int i = 0; i < 30; ++i) {
        Step(3);
        ASSERT_EQ(Stack()._overstackFlick->OwnMaterial().color.a, 0);
        ASSERT_EQ(Stack()._resourceCapacity->LocalScale(), kOne);
    }
}

TEST_F(TrainTest, TheCapacityBarDoesNotStayRedAfterASmallUnload) {
    Play(Lasting({{"fuel", 100}}));
    LoadCargo(100);
    RunFor(1.1);
    ASSERT_EQ(Stack()._resourceCapacityImage->color, Color(1, 0, 0, 1));
    // With fuel at 100 one layer of 9 goes, so 91 stay: a small unload, yet enough that the bar
    // must return to its own colour.
    Level()._dropZone->SellItems();
    RunFor(1.1);
    EXPECT_EQ(Train()._capacityTMP->text, "CAPACITY 91 / 100");
    EXPECT_EQ(Stack()._resourceCapacityImage->color, Stack()._resourceCapacityColor);
}

TEST_F(TrainTest, AShakeRisesFallsAndRestartsFromNothing) {
    Play(Lasting());
    CameraShake& shake = *CameraShake::Instance();
    const float& gain = shake.node.Get<CameraNoise>()->amplitudeGain;
    shake.PlayEaseShake();
    RunFor(1.1);
    EXPECT_GT(gain, 0.5f);
    shake.PlayEaseShake();
    EXPECT_EQ(gain, 0);
    RunFor(1);
    // The rise takes one second to the peak, and the fall is over within the next 0.6.
    EXPECT_FLOAT_EQ(gain, 1);
    RunFor(0.6);
    EXPECT_EQ(gain, 0);
}

TEST_F(TrainTest, ANarrowerScreenCanShowTheSameWidth) {
    auto& camera = CreateNode("Camera").Add<Camera>();
    camera.node.Add<CameraConstantWidth>();
    Step();
    const float edge = camera.ScreenToWorld({0, 0, 10}).x;
    machine.display.size = {1080, 2400};
    Step();
    // A narrower picture keeps its left edge at the same world x only with a wider field of view.
    EXPECT_GT(camera.fieldOfView, 60);
    EXPECT_NEAR(camera.ScreenToWorld({0, 0, 10}).x, edge, 1e-3);
}

}  // namespace
