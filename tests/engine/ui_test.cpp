/*
 * Sends pointer and keyboard input to a small canvas and checks who receives it and where the
 * controls lie. A full surface sits behind one button and writes a letter for each pointer event,
 * so its string shows which presses got past the button. Input is queued and handled in a step,
 * except that losing focus releases held pointers at once.
 */
#include <gmock/gmock.h>

#include "content/widgets.h"
#include "support/engine_test.h"

using namespace engine;
using namespace content;

namespace {

struct Surface : PointerHandler {
    std::string events;

    void OnPointerDown(const PointerEvent& /*event*/) override { events += 'v'; }
    void OnDrag(const PointerEvent& /*event*/) override { events += '>'; }
    void OnPointerUp(const PointerEvent& /*event*/) override { events += '^'; }
};

struct UiTest : EngineTest {
    // These are built in the order they are declared: the canvas comes first as the parent, and
    // the button follows the surface so that it lies on top.
    Node& canvas = AddScreenCanvas(Scenes::Active().root, "Canvas", CanvasOrder::Menu).node;
    Surface& surface = AddBlocker(canvas, "Surface").node.Add<Surface>();
    Button& button =
        AddTextButton(canvas, "Go", At(anchor::kTopRight, {-200, -100}, {200, 100}), kWhite, "Go");
    int clicks = 0;

    UiTest() {
        button.OnClick.Add(&button, [this] { ++clicks; });
    }
};

TEST_F(UiTest, AnchorsFollowTheWindowAndPositionsArePixels) {
    // The centre is 200 left of and 100 below the top right corner of a 1080 by 1920 window, at
    // (880, 1820). Half the size less gives (780, 1770).
    EXPECT_EQ(button.image->rect.WorldRect(), (Rect{{780, 1770}, {200, 100}}));
    machine.display.size = {1600, 960};
    Step();
    // A height of 960 halves the scale, so the offset and the size shrink to half as well.
    EXPECT_EQ(button.image->rect.WorldRect(), (Rect{{1450, 885}, {100, 50}}));
    button.node.SetPosition({1600, 960, 0});
    EXPECT_EQ(button.image->rect.AnchoredPosition(), Vec2(0));
}

TEST_F(UiTest, AButtonKeepsItsPressAndClicksOnlyWhenReleasedOnItWhileInteractable) {
    Tap(button.node);
    Input::Press(0, button.node.Position());
    Input::Release(0, {10, 10});
    Step();
    auto& group = button.node.Add<CanvasGroup>();
    // A button that can't be used still takes the press, so the surface hears nothing. Only when
    // it no longer blocks raycasts does the tap pass through.
    group.interactable = false;
    Tap(button.node);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(surface.events, "");

    group.blocksRaycasts = false;
    Tap(button.node);
    EXPECT_EQ(surface.events, "v^");
}

TEST_F(UiTest, AReleaseGoesToWhoTookThePressAndLosingFocusIsARelease) {
    Input::Press(0, {10, 10});
    Input::Press(1, button.node.Position());
    Input::Press(2, {20, 20});
    Step();
    Node& cover =
        AddBlocker(AddScreenCanvas(Scenes::Active().root, "Cover", CanvasOrder::Cover).node, "Cover").node;
    Input::Move(0, {30, 30});
    Input::Release(0, {30, 30});
    Step();
    // Pointers 0 and 2 pressed the surface. Pointer 0 then drags and lifts under the new cover,
    // and both events still go to the surface that took its press.
    EXPECT_EQ(surface.events, "vv>^");

    cover.SetActive(false);
    GetEngine().SetFocus(false);
    // Pointer 2 is let go on the surface and pointer 1 on the button, where a release by lost
    // focus isn't a click.
    EXPECT_EQ(surface.events, "vv>^^");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(machine.memoryFiles.flushCount, 1);
}

TEST_F(UiTest, AReleaseByLosingFocusIsSeenInTheNextFrame) {
    Input::Press(0, {10, 10});
    Step();
    GetEngine().SetFocus(false);
    // The release came between two frames, so the next one has to report it, and the one after
    // must not.
    Step();
    EXPECT_TRUE(Input::PointerWentUp());
    Step();
    EXPECT_FALSE(Input::PointerWentUp());
}

TEST_F(UiTest, LaidOutControlsTakeDragsAndTyping) {
    Node& column = AddRect(canvas, "Column", Centered({400, 300}));
    column.Add<LayoutGroup>().spacing = 20;
    Slider& slider = AddSlider(column, "Slider", Centered({0, 80}));
    TextInput& input = AddTextInput(column, "Input", Centered({0, 100}), "");
    input.characterLimit = 4;
    Step();
    // The column spans y from 810 to 1110 and fills from the top: the slider takes 80, the gap 20
    // and the input the next 100, down to 910.
    EXPECT_EQ(input.node.Get<RectTransform>()->WorldRect(), (Rect{{340, 910}, {400, 100}}));

    Input::Type("lost");
    Tap(input.node);
    Input::Type("Café!");
    // The limit counts characters and not bytes, so "Café" fits and the "!" is dropped. The
    // backspace then removes the whole é.
    Input::Type("\be");
    // Lands on the slider at (640 - 340) / 400 = 0.75 and takes the typing away from the input.
    Tap({640, 1070});
    Input::Type("lost");
    Step();
    EXPECT_EQ(input.GetText(), "Cafe");
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
}

}  // namespace
