/*
 * Feeds presses, moves and releases into the input layer and checks what the swipe and touch
 * events report. Strokes are compared in both the four-way and the eight-way naming, and drags as
 * fractions of the screen.
 */
#include "engine/camera/camera.h"
#include "frame/input/input_system.h"
#include "frame/input/swipe_system.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using InputTest = GameTest;

TEST_F(InputTest, StrokesAreNamedInFourAndEightDirections) {
    using enum SwipeDirection;
    // The pairs probe the sector borders: (34, 94) leans 20 degrees from vertical and stays Up,
    // while (50, 87) leans 30 and becomes UpRight in eight directions. An exact diagonal counts as
    // Up among four, and no movement is reported as None.
    const std::pair<Vec2, std::vector<SwipeDirection>> cases[] = {
        {{0, 0}, {None, None}},      {{100, 100}, {Up, UpRight}},    {{34, 94}, {Up, Up}},
        {{50, 87}, {Up, UpRight}},   {{-90, -50}, {Left, DownLeft}}, {{90, -5}, {Right, Right}},
        {{-90, 50}, {Left, UpLeft}}, {{50, -90}, {Down, DownRight}}};
    Boot();
    std::vector<SwipeDirection> named;
    auto& swipes = Resolve<SwipeSystem>();
    for (auto* event : {&swipes.OnFourSwipe, &swipes.OnEightSwipe}) {
        event->Add(&swipes, [&](const SwipeData& data) { named.push_back(data.Direction); });
    }
    for (const auto& [stroke, expected] : cases) {
        Input::Press(0, Vec2(500));
        Step();
        Input::Release(0, Vec2(500) + stroke);
        Step();
        EXPECT_EQ(std::exchange(named, {}), expected) << stroke.x << ", " << stroke.y;
    }
}

TEST_F(InputTest, TheSurfaceReportsOnlyWhileThereIsACamera) {
    Boot({{"Dark", [](Node&) {}}});
    auto& input = Resolve<InputSystem>();
    int touches = 0;
    Vec2 dragged(0);
    input.OnTouch.Add(&input, [&] { ++touches; });
    input.OnDragAction.Add(&input, [&](Vec2 delta) { dragged += delta; });
    Tap(Vec2(500));
    EXPECT_EQ(touches, 0);

    CreateNode("Camera").Add<Camera>();
    Input::Press(0, Vec2(500));
    Step();
    EXPECT_EQ(input.GetNormalizedDragInput(), Vec2(0));
    Input::Move(0, Vec2(500) + Vec2(270, -480));
    Step();
    EXPECT_EQ(touches, 1);
    // 270 / 1080 and -480 / 1920 give a quarter of the screen each way.
    EXPECT_EQ(dragged, Vec2(0.25f, -0.25f));
    EXPECT_EQ(input.GetNormalizedDragInput(), dragged);
}

}  // namespace
