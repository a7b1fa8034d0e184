/*
 * Takes the win, lose, reward and revive screens through their fades, buttons and payouts in the
 * booted game. Two tests open them through MenuUI and find the widgets by name; the others build a
 * screen or score of their own with Place and hold it by reference. The balance starts at 100
 * coins and a plain reward is 100 more, which the expected sums build on. Loads() includes the
 * load of the boot itself.
 */
#include "content/menu/end_screens.h"

#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "support/menu_test.h"
#include "ui/menu_ui.h"
#include "ui/screens/revive_timer_ui.h"

using namespace engine;
using namespace Orvik::UI;

namespace {

using EndScreensTest = MenuTest;

// Its graphic is drawn, and no group fades it.
bool IsSeen(const Node& element) {
    // Stays false for an element that no screen canvas visits. The exact comparison with 1 means
    // that an element still fading doesn't count as seen.
    bool isSeen = false;
    for (const Canvas* canvas : Canvas::Sorted(Canvas::Space::Screen)) {
        canvas->ForEachGraphic([&](const Graphic& graphic, const Canvas::Inherited& inherited) {
            if (&graphic.node == &element) isSeen = inherited.alpha == 1 && element.WorldScale().x > 0;
        });
    }
    return isSeen;
}

// Stands in for an advertisement service.
template <class Screen>
struct Advertisement : Screen {
    // A derived class may name a protected member only through itself, but the pointer it gets
    // belongs to the class that declares the member. It can therefore be called on a plain screen,
    // with no cast to a type the screen doesn't have.
    static void Watch(Screen& screen) { (screen.*&Advertisement::OnRewardedAdShown)(); }
};

TEST_F(EndScreensTest, AWinPaysItsRewardAndContinuesIntoTheNextLevel) {
    const auto& confetti = *Named("Confetti").Get<ParticleSystem>();
    EXPECT_TRUE(confetti.IsStopped());
    Resolve<MenuUI>().ShowWinUI();
    EXPECT_FALSE(Named("Level number").IsActive());
    RunFor(1.8);
    EXPECT_TRUE(IsSeen(Named("Continue")));
    EXPECT_FALSE(confetti.IsStopped());
    EXPECT_EQ(TextOf("Score text"), "100");
    // The label already shows the reward, but the balance is still the starting 100. It reaches
    // 200 when the flying coins have arrived.
    EXPECT_EQ(Coins(), 100);

    const Node& counter = Named("Coin target");
    ASSERT_EQ(counter.ChildCount(), 10U);
    const Node& coin = counter.Child(0);
    EXPECT_TRUE(IsSeen(coin));
    EXPECT_FALSE(IsNear(coin.Position(), counter.Position(), 500));
    EXPECT_FALSE(IsNear(coin.Position(), counter.Child(1).Position(), 1)) << "they scatter";
    EXPECT_TRUE(RunUntil([&] { return IsNear(coin.Position(), counter.Position(), 100); }));
    ASSERT_TRUE(RunUntil([] { return Coins() == 200; }));
    EXPECT_EQ(counter.ChildCount(), 0U);
    EXPECT_EQ(TextOf("Coins"), "200");

    Tap(Named("Continue"));
    EXPECT_TRUE(Named("Level number").IsActive());
    // The label comes back at once with the old number, and changes with the load.
    EXPECT_EQ(TextOf("Level number"), "Level 1");
    WaitForLevel();
    EXPECT_EQ(TextOf("Level number"), "Level 2");
    // Continuing puts the balance back from 200 to the starting 100, whereas a restart keeps it.
    EXPECT_EQ(TextOf("Coins"), "100");
    EXPECT_FALSE(Named("Continue").IsActive());
}

TEST_F(EndScreensTest, ContinueWaitsForALoadThatIsRunning) {
    auto& screen = Place(content::AddWinScreen);
    Resolve<GameResourcesController>().SetCoins(7);
    screen.Show();
    RunFor(1);
    Resolve<GameProgressController>().ToLevel(5);
    Tap(screen.continueButton->node);
    WaitForLevel();
    // Continuing would have reset the balance, so the 7 shows that the tap during the load was
    // ignored.
    EXPECT_EQ(Coins(), 7);
    Tap(screen.continueButton->node);
    // The next level, 5 + 1, is on the disk right after the tap, before its load is waited for.
    EXPECT_EQ(OnDisk().Progress.Level, 6);
}

TEST_F(EndScreensTest, LosingAndTheLabelsButtonRestartWithoutAReset) {
    Resolve<GameResourcesController>().SetCoins(7);
    Resolve<MenuUI>().ShowLoseUI();
    RunFor(1);
    const Button& labelsButton = *Named("Restart level").Get<Button>();
    for (const char* button : {"Restart", "Restart level"}) {
        EXPECT_TRUE(IsSeen(Named(button)));
        Tap(Named(button));
        EXPECT_TRUE(RunUntil([&] { return !labelsButton.IsInteractable(); })) << "locked during the load";
        WaitForLevel();
    }
    // One load from the boot and one for each of the two buttons.
    EXPECT_EQ(Loads(), 3);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Coins(), 7);
}

TEST_F(EndScreensTest, PanelsAppearInRealTimeAndAScreenHidesOnlyAfterItsFade) {
    auto& screen = Place(content::AddLoseScreen);
    Node& lastPanel = *screen.panels.back().elementTransform;
    screen.panels.back().startValue = 0.5f;
    // With the game's clock stopped, the last panel still goes from zero at 0.2 s to its
    // startValue by 0.4 s.
    Time::SetScale(0);
    screen.Show();
    RunFor(0.2);
    EXPECT_EQ(lastPanel.LocalScale(), kZero);
    RunFor(0.2);
    EXPECT_EQ(lastPanel.LocalScale(), Vec3(0.5f));

    Time::SetScale(1);
    screen.Hide();
    RunFor(0.4);
    EXPECT_TRUE(screen.content->IsActive());
    // Comes 0.4 s into a fade-out that ends before 0.6 s. The second that follows is long enough
    // for a leftover of that fade to switch the content off.
    screen.Show();
    RunFor(1);
    EXPECT_TRUE(screen.content->IsActive()) << "the interrupted fade-out must not end it";
    screen.Hide();
    RunFor(0.6);
    EXPECT_FALSE(screen.content->IsActive());
    EXPECT_EQ(lastPanel.LocalScale(), kZero);
}

TEST_F(EndScreensTest, DecliningAppearsLateAndWorksOnce) {
    auto& screen = Place(content::AddX3RewardWinScreen);
    screen.fadeTime = 3;  // outlasts the load
    screen.Show();
    RunFor(3.9);
    EXPECT_FALSE(screen.noThanksButton->node.IsActive());
    EXPECT_FALSE(screen.continueButton->node.IsActive());
    RunFor(0.2);
    // The long fade keeps the screen up through the first load, so there is still a button for the
    // second tap. Had both counted, the level would be 3.
    for (int press = 0; press < 2; ++press) {
        Tap(screen.noThanksButton->node);
        WaitForLevel();
    }
    EXPECT_EQ(Level(), 2);
}

TEST_F(EndScreensTest, TheGrantedRewardTriplesTheCoinsAndBringsTheMainButton) {
    auto& screen = Place(content::AddX3RewardLoseScreen);
    screen.Show();
    RunFor(3.5);
    Tap(screen.rewardButton->node);
    EXPECT_EQ(machine.vibrations.Items().size(), 1U);
    // The starting 100 and the plain reward: tapping the button pays nothing extra until the
    // advertisement has been seen.
    EXPECT_EQ(Coins(), 200);
    Advertisement<GetX3RewardLoseUI>::Watch(screen);
    RunFor(4);
    // The callback adds two more rewards, which makes 100 + 3 × 100.
    EXPECT_EQ(Coins(), 400);
    EXPECT_TRUE(screen.restartButton->node.IsActive());
    EXPECT_FALSE(screen.rewardButton->node.IsActive());
    EXPECT_FALSE(screen.noThanksButton->node.IsActive());
}

TEST_F(EndScreensTest, ReviveCountsDownAndPlaysOnOrRestarts) {
    auto& screen = Place(content::AddReviveScreen);
    const std::string& seconds = screen.reviveTimerUI->timerText->text;
    screen.Show();
    RunFor(1.4);
    EXPECT_EQ(seconds, "10");
    RunFor(1.2);
    Advertisement<ReviveLoseUI>::Watch(screen);
    Tap(screen.restartButton->node);
    RunFor(2);
    // Two seconds later the count still stands at 8, so the advertisement has stopped it.
    EXPECT_EQ(seconds, "8");
    EXPECT_FALSE(screen.content->IsActive());
    // Just the boot's load: after the advertisement the level plays on, and the tap on the restart
    // button does nothing.
    EXPECT_EQ(Loads(), 1);

    screen.Show();
    RunFor(12);
    EXPECT_EQ(seconds, "0");
    Tap(screen.noThanksButton->node);
    WaitForLevel();
    EXPECT_EQ(Loads(), 2);
}

TEST_F(EndScreensTest, ABonusIsShownButOnlyTheWholeScoreIsCredited) {
    machine.device.decimalSeparator = ',';
    auto& score =
        Place([](Node & canvas) -> auto& { return content::AddBonusScore(canvas, content::Filling()); });
    score.scoreTextFormat = "F1";
    score.SetBonus(1.5f);
    score.AddBonus(0.5f);
    score.SetScore(30);
    score.AddScore(7.9f);
    score.AnimateScore(0);
    RunFor(4);
    // The score is 30 + 7.9 = 37.9, the bonus 1.5 + 0.5 = 2, and the total their product, 75.8.
    // The device's decimal comma shows in all three.
    EXPECT_EQ(score.scoreText->text + " " + score.bonusText->text + " " + score.totalText->text,
              "37,9 2,0 75,8");
    // The starting 100 and the whole part of 37.9. The total with the bonus is for show.
    EXPECT_EQ(Coins(), 137);
}

}  // namespace
