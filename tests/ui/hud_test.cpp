/*
 * Checks what the player sees around the level: the coin counter, the progress strip, bars and
 * stars, the tutorial's hands and typed text, turning decorations and the safe area. Widgets of
 * the booted menu are found by name, while others are built for the test with Place or Build and
 * read directly. Many expected values follow from elapsed time, so the lengths of the RunFor calls
 * are part of the sums.
 */
#include "content/menu/hud.h"

#include "content/menu/hints.h"
#include "support/menu_test.h"
#include "ui/effects/decorations.h"
#include "ui/hud/level_in_progress_bar_ui.h"
#include "ui/hud/tutorial_items.h"
#include "ui/layout/safe_area.h"

using namespace engine;
using namespace Orvik::UI;
using Orvik::Helpers::SafeAreaVisualizer;

namespace {

class HudTest : public MenuTest {
protected:
    // The lambda has to return a reference, as Place takes the address of the result. Without the
    // explicit return type it would return a copy.
    TutorialController& PlaceHints() {
        return Place([](Node & canvas) -> auto& { return content::AddHints(canvas, content::Filling()); });
    }
};

TEST_F(HudTest, OnlyARisingBalancePulses) {
    const Node& icon = *Named("Coin counter").Find("Icon");
    Resolve<GameResourcesController>().AddCoins(-10);
    // The balance falls from 100 to 90 here without a pulse; the coin added next makes it 91 and
    // swells the icon.
    EXPECT_TRUE(IsNear(icon.LocalScale(), kOne));
    Resolve<GameResourcesController>().AddCoins(1);
    EXPECT_GT(icon.LocalScale().x, 1.2f);
    EXPECT_EQ(TextOf("Coins"), "91");
}

// A marker for each of the game's levels, which come round again; a long cycle keeps on its rail.
TEST_F(HudTest, TheStripMarksFinishedLevelsAndTheCurrentOne) {
    const auto markers = Named("Progress strip").GetAllInChildren<LevelInProgressBarUI>();
    ASSERT_EQ(markers.size(), 3U);
    // Three markers share a width of 164, so their centres are 164 / 3 apart, with the middle one
    // at zero.
    EXPECT_FLOAT_EQ(markers.front()->node.LocalPosition().x, -164.0f / 3);
    EXPECT_FLOAT_EQ(markers.back()->node.LocalPosition().x, 164.0f / 3);
    // x is finished, o is current and - is still ahead. With three levels in the game, level 4 is
    // the first one again and clears the marks.
    for (const auto& [level, expected] : {std::pair{2, "xo-"}, {3, "xxo"}, {4, "o--"}}) {
        Resolve<GameProgressController>().ToLevel(level);
        WaitForLevel();
        std::string looks;
        for (const auto* marker : markers) {
            const SpritePtr& sprite = marker->icon->sprite;
            looks += sprite == marker->completedSprite ? 'x' : sprite == marker->activeSprite ? 'o' : '-';
        }
        EXPECT_EQ(looks, expected);
    }

    Quit();
    Boot(BareLevels(30));
    const Node& strip = Named("Progress strip");
    const auto many = strip.GetAllInChildren<LevelInProgressBarUI>();
    ASSERT_EQ(many.size(), 30U);
    const Rect rail = strip.Find("Rail")->Get<RectTransform>()->WorldRect();
    // The allowance of 0.01 is for float rounding at the ends of the rail.
    EXPECT_GE(many.front()->node.Get<RectTransform>()->WorldRect().Center().x, rail.min.x - 0.01f);
    EXPECT_LE(many.back()->node.Get<RectTransform>()->WorldRect().Center().x, rail.Max().x + 0.01f);
}

TEST_F(HudTest, IndicatorsShowWhatTheyAreTold) {
    Node& canvas = Place([](Node& node) -> Node& { return node; });
    const content::Place place = content::Centered({400, 80});

    ProgressBar& progress = content::AddProgressBar(canvas, place);
    progress.SetProgress(0.3f);
    EXPECT_EQ(progress.text->text, "30 %");
    progress.format = "{0}/{1}";
    progress.SetProgress(1, 4);
    // Gives the bar time to reach 1 / 4.
    RunFor(0.3);
    EXPECT_EQ(progress.text->text, "1/4");
    EXPECT_FLOAT_EQ(progress.bar->fillAmount, 0.25f);

    StarsUI& stars = content::AddStars(canvas, place);
    stars.SetCount(9);
    // Going down from 9 has to turn stars off again: index 1 is the second star and stays lit,
    // index 2 is the third and goes dark.
    stars.SetCount(2);
    EXPECT_EQ(stars.stars[1]->sprite, stars.starIcon);
    EXPECT_EQ(stars.stars[2]->sprite, stars.starBackgroundIcon);

    StageProgress& stages = content::AddStageProgress(canvas, place, 3);
    stages.ResetStages();
    // Stages are counted from 1 here: ending stage 1 marks index 0 as done and puts index 1 in
    // progress.
    stages.EndStage(1);
    EXPECT_EQ(stages.stages[0].image->sprite, stages.stages[0].doneSprite);
    EXPECT_EQ(stages.stages[1].image->sprite, stages.stages[1].inProgressSprite);
    EXPECT_EQ(stages.stages[2].image->sprite, stages.stages[2].inactiveSprite);
}

TEST_F(HudTest, EveryHandKeepsMovingUntilTheScreenIsTouched) {
    TutorialController& hints = PlaceHints();
    for (int level = 1; level <= 4; ++level) {
        hints.ShowTutorial(level);
        const RectTransform& hand = *hints._tutorialItems[level - 1]->node.Find("Hand")->Get<RectTransform>();
        // Five seconds come first, so that a hand that moves once and stops is caught: it would
        // add a single place in the 120 frames below.
        RunFor(5);
        std::set<float> places;
        for (int frame = 0; frame < 120; ++frame, Step()) places.insert(hand.WorldRect().min.x);
        EXPECT_GT(places.size(), 20U) << level;
        EXPECT_TRUE(hand.node.IsActive());
        Tap(Vec2(500));
        EXPECT_FALSE(hand.node.IsActive());
    }
}

TEST_F(HudTest, TextIsTypedInWholeCharactersAndSurvivesAnInterruption) {
    auto& typed = *PlaceHints().node.GetInChildren<Tutorial_TypeText>(true);
    typed.text->text = "Éclä";
    typed.time = 2;
    typed.timeType = Tutorial_TypeText::TimeType::FullTime;
    typed.Play();
    // Four characters in 2 s are one each half second, so two are out after 1.1 s.
    RunFor(1.1);
    EXPECT_EQ(typed.text->text, "Éc");
    // The label holds just "Éc" now. Playing again must still type the whole text, and not take
    // what is on show for all of it.
    typed.Play();
    RunFor(2.1);
    EXPECT_EQ(typed.text->text, "Éclä");
}

TEST(BernoulliLemniscate, DrawsOneFigureFromItsRightTip) {
    const auto points = BernoulliLemniscate::GeneratePoint({10, 20}, 100);
    // The angle grows by 0.1 radians a point, and a full turn of 6.28 takes 63 of them, from 0 to
    // 6.2.
    ASSERT_EQ(points.size(), 63U);
    // The right tip is the size times the square root of 2 from the centre: 10 + 141.42. Point 10
    // is at 1 radian: 141.42 × cos 1 / (1 + sin² 1) = 44.73 across, and that times sin 1 = 37.64
    // up.
    EXPECT_TRUE(IsNear({points[0], 0}, {151.42f, 20, 0}, 0.01f));
    EXPECT_TRUE(IsNear({points[10], 0}, {54.73f, 57.64f, 0}, 0.01f));
}

TEST_F(HudTest, DecorationsKeepTurning) {
    Node& root = Build([](Node& node) {
        node.AddChild("Spinning").Add<UIRoation>().rotationSpeed = 20;
        auto& control = node.AddChild("Turning").Add<ObjectRotateControl>();
        control._isLoop = true;
        control._rotateValue = {0, 400, 0};
        control._rotateSpeed = 2;
    });
    RunFor(1.5);
    root.Child(0).SetActive(false);
    RunFor(1);
    root.Child(0).SetActive(true);
    RunFor(2.5);
    // It turns for 1.5 + 2.5 s at 20 degrees a second; the second spent inactive adds nothing.
    EXPECT_NEAR(root.Child(0).LocalEuler().z, 80, 0.5);
    // A round of 400 degrees takes 2 s, so 5 s make 1000, which is 280 after two full turns. A
    // loop that began again from zero would stand at 200.
    EXPECT_NEAR(root.Child(1).LocalEuler().y, 280, 0.5);
}

TEST_F(HudTest, TheSafeAreaLeavesRoomForNotchAndBanner) {
    struct Case {
        DisplayInfo display;
        Vec2 bottomAndTop;
    };
    // Each display has a size, a safe area and a density. In the first, the notch leaves 2300 /
    // 2400 = 0.9583. The safe area that starts at -1 sticks out of its display and is ignored, or
    // its top would be 0.9. A display of no size must not lead to a division by zero.
    const Case cases[] = {
        {{{1080, 2400}, Rect{{0, 0}, {1080, 2300}}, 400}, {0.08f, 0.9583f}},
        {{{1080, 2340}, {}, 420}, {216.0f / 2340, 1}},
        {{{480, 800}, {}, 320}, {0.08f, 1}},
        {{{720, 1280}, {}, 320}, {0.1f, 1}},
        {{{0, 0}}, {0.1f, 1}},
        {{{500, 1000}, Rect{{-1, 0}, {500, 900}}}, {0.1f, 1}},
        {{{540, 960}}, {0, 1}},
    };
    const auto& panels = Place([](Node & canvas) -> auto& {
        auto& visualizer = canvas.Add<SafeAreaVisualizer>();
        for (auto* panel : {&visualizer.bottomPanel, &visualizer.safeAreaPanel, &visualizer.topPanel})
            *panel = content::AddRect(canvas, "Panel").Get<RectTransform>();
        return visualizer;
    });
    const auto spans = [](const RectTransform& panel, float from, float to) {
        return IsNear({panel.AnchorMin().y, panel.AnchorMax().y, 0}, {from, to, 0});
    };
    for (const auto& [display, expected] : cases) {
        // Changed while the game runs: a single step must be enough for the panels to follow.
        machine.display = display;
        Step();
        EXPECT_TRUE(spans(*panels.bottomPanel, 0, expected.x));
        EXPECT_TRUE(spans(*panels.safeAreaPanel, expected.x, expected.y));
        EXPECT_TRUE(spans(*panels.topPanel, expected.y, 1));
    }

    machine.display = cases[0].display;
    Boot();
    // In the real menu, the button has to stay below the notch, which begins at 2300.
    EXPECT_LT(Named("Settings button").Get<RectTransform>()->WorldRect().Max().y, 2300);
}

}  // namespace
