/*
 * Plays whole levels to check how coins, upgrade prices, experience and the tutorial affect one
 * another. The tests act through the shared fixture: they buy from the shop, load cargo and drive,
 * then compare button labels, the live train and the record on disk. Relaunch splits a test into
 * what was played and what was saved, so the checks after it rest on stored state.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "gameplay/economy/start_tutorial_controller.h"
#include "gameplay/economy/xp_controller.h"
#include "support/level_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct EconomyTest : LevelTest {
    static std::string Label(Upgrade upgrade) { return Shop().ButtonOf(upgrade).upgradeCostText->text; }

    static std::vector<Upgrade> ActiveButtons() {
        std::vector<Upgrade> active;
        std::ranges::copy_if(kUpgrades, std::back_inserter(active),
                             [](Upgrade u) { return Shop().IsButtonActive(u); });
        return active;
    }
};

TEST_F(EconomyTest, PurchasesCostRisingPricesAndARefusalChangesNothing) {
    using enum Upgrade;
    Play(Lasting());
    Buy(Merge);
    EXPECT_EQ(Coins(), 100);
    // The starting coins cover these exactly: 10 + 20 + 25 + 15 + 30 = 100. The Add gives the
    // Merge the pair that it lacked before.
    for (const Upgrade upgrade : {Add, Speed, Capacity, Merge, Capacity}) Buy(upgrade);
    EXPECT_EQ(Coins(), 0);
    for (int i = 0; i < 3; ++i) Buy(Add);
    RunFor(0.5);
    EXPECT_THAT(Chain(), ElementsAre(2));
    EXPECT_TRUE(IsNear(Shop().ButtonOf(Add).button->node.Up(), kUp));

    Relaunch();
    EXPECT_EQ(Train().Speed(), 3.5f);
    EXPECT_EQ(Stack().Capacity(), 120);
    EXPECT_THAT((std::array{Label(Add), Label(Merge), Label(Speed), Label(Capacity)}),
                ElementsAre("15", "20", "25", "35"));
    for (int i = 0; i < 15; ++i) Shop().AddCoins();
    EXPECT_THAT(ActiveButtons(), ElementsAre(Add));
}

TEST_F(EconomyTest, AnUpgradeAtItsLimitReadsMax) {
    using enum Upgrade;
    Play(Lasting());
    Resolve<GameResourcesController>().SetCoins(5000);
    for (const Upgrade upgrade : {Add, Speed, Capacity}) {
        for (int i = 0; i < 12; ++i) Buy(upgrade);
        EXPECT_EQ(Label(upgrade), "MAX");
        EXPECT_FALSE(Shop().ButtonOf(upgrade).coinIcon->node.IsActive());
    }
    // Prices rise by 5 a purchase, so the limits are nine Adds at 10 to 50, four Speeds at 20 to
    // 35 and ten Capacities at 25 to 70; the remaining clicks cost nothing.
    EXPECT_EQ(Coins(), 5000 - 270 - 110 - 475);
    // Merging shortens the full chain by one, which reopens Add at its tenth price, 55.
    Buy(Merge);
    RunFor(0.5);
    EXPECT_EQ(Label(Add), "55");
    EXPECT_THAT(ActiveButtons(), ElementsAre(Add, Merge));
}

TEST_F(EconomyTest, DeliveriesCountUpToALevelAndTheSurplusIsDropped) {
    Play(Lasting({{"fuel", 0}}));
    const XPController& xp = *Level()._xpController;
    const auto deliver = [&](int parts) {
        LoadCargo(parts);
        DriveUntil([] { return Level()._dropZone->IsInZone(); });
        RunFor(2.5);
    };
    // The text reads as a percentage: 25 parts of 50 show 50. The next 27 make 52, which ends the
    // level and drops 2, so the last 3 stand alone and show 4, as 3 of 75.
    deliver(25);
    EXPECT_EQ(xp._UIProgressText->text, "50/ 100");
    deliver(27);
    EXPECT_EQ(xp._UILevelText->text, "2");
    deliver(3);
    EXPECT_EQ(xp._UIProgressText->text, "4/ 100");
    EXPECT_EQ(OnDisk().Progress.XPLevel, 2);
    EXPECT_EQ(OnDisk().Progress.CurrentResources, 3);
}

TEST_F(EconomyTest, TheTutorialLeadsThroughItsThreeStagesOnce) {
    using Stage = StartTutorialController::Stage;
    machine.memoryFiles.contents.clear();
    Play(ShippedLevels().front());
    const StartTutorialController& tutorial = *Level()._startTutorialController;
    const TrainMovementController& drive = *Level()._trainMovementController;
    // The flag is on disk before any stage is done, so it doesn't show that the player has
    // finished.
    EXPECT_TRUE(OnDisk().Progress.TutorialCompleted);
    EXPECT_THAT(ActiveButtons(), ElementsAre());

    DriveUntil([&] { return tutorial._holdBarMask->padding.right < 600; });
    // Once the hold ends, the bar has to run back to 945; a broken hold earns no progress.
    RunFor(4);
    EXPECT_EQ(tutorial._holdBarMask->padding.right, 945);
    DriveUntil([] { return !Level()._dropZone->IsInZone(); });
    DriveUntil([] { return Level()._dropZone->IsInZone(); });
    RunFor(7);
    EXPECT_THAT(ActiveButtons(), ElementsAre()) << "a coin has opened the shop";

    // One who dawdles for minutes does earn a coin, but can't spend what the next stages need.
    Shop().AddCoins();
    for (const Upgrade upgrade : kUpgrades) Buy(upgrade);
    EXPECT_EQ(Coins(), 101);

    // From the fuel post, where it starts, an unbroken hold ends in the ring that the hint names.
    const int fuel = Level()._heater->FuelAmount();
    DriveUntil([&] { return tutorial.TutorialStage() == Stage::BuyCarriage; });
    EXPECT_TRUE(Level()._dropZone->IsInZone());
    RunFor(1);
    EXPECT_GT(Level()._heater->FuelAmount(), fuel);
    EXPECT_THAT(ActiveButtons(), ElementsAre(Upgrade::Add));
    // While the stage waits for the purchase, a hold must not move the train.
    Hold();
    Step();
    EXPECT_FALSE(drive.IsMoving());
    Lift();

    Buy(Upgrade::Add);
    EXPECT_THAT(ActiveButtons(), ElementsAre(Upgrade::Merge));
    Buy(Upgrade::Merge);
    EXPECT_FALSE(tutorial.node.IsActive());
    DriveUntil([&] { return drive.IsMoving(); }, 1);

    Relaunch();
    EXPECT_FALSE(Level()._startTutorialController->node.IsActive());
    int touches = 0;
    Level()._trainMovementController->OnTouchEvent.Add(&Level(), [&] { ++touches; });
    DriveUntil([] { return true; });
    EXPECT_EQ(touches, 1);
}

}  // namespace
