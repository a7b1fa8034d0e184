/*
 * Plays tweens and sequences on one node and compares its pose, or the number of completions, at
 * chosen times. The focus is on the moments that are easy to get wrong: when the start value is
 * read, what a kill completes, what happens when a callback removes its own tween or target, and
 * how loops and sequences divide up time.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

using namespace engine;

namespace {

struct TweenTest : EngineTest {
    Node& node = CreateNode("Target");
    int completions = 0;

    Tween Counted(Tween tween) {
        return tween.OnComplete(&node, [this] { ++completions; });
    }
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndTheLaterWriteWins) {
    tween::LocalMoveX(node, 10, 1).SetDelay(1);
    RunFor(0.5);
    node.SetPosition({2, 0, 0});
    RunFor(1);
    // The start is read when the delay ends, so the move runs from 2 to 10. Had it been read at
    // creation, the result would be 7.5.
    EXPECT_NEAR(node.Position().x, 2 + 8 * 0.75, 1e-3);  // halfway, eased out

    // The first move still has half a second left and writes to the same axis, but the later tween
    // has the last word. From takes effect at once, before a frame has run.
    tween::LocalMoveX(node, -1, 0.25f).From(5);
    EXPECT_EQ(node.Position().x, 5);
    RunFor(0.25);
    EXPECT_EQ(node.Position().x, -1);
}

TEST_F(TweenTest, APunchSpringsBackAlsoWhenCompletedByForce) {
    Counted(tween::Scale(node, 3, 1).SetEase(Curve::Punch()));
    RunFor(0.4);
    // The punch peaks at 0.4 of its length and ends where it began, so forcing it to complete
    // gives a scale of 1 and not 3.
    EXPECT_NEAR(node.LocalScale().x, 3, 1e-2);
    tween::Kill(node, true);
    EXPECT_EQ(node.LocalScale(), kOne);
    EXPECT_EQ(completions, 1);

    const Tween killed = Counted(tween::Scale(node, 3, 1));
    killed.Kill();
    Counted(tween::Scale(node, 2, 0));
    RunFor(2);
    // A tween that was killed can't be completed afterwards. The second completion comes from the
    // tween of zero length.
    killed.Kill(true);
    EXPECT_EQ(node.LocalScale(), Vec3(2));
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ASetterMayKillItsTweenOrDestroyItsOwner) {
    for (const bool complete : {false, true}) {
        // Declared first because the setter captures it by reference and kills it from inside its
        // own update.
        Tween self;
        const auto kill = [&](float) { self.Kill(complete); };
        self = Counted(tween::Float(
            &node, [] { return 0.0f; }, kill, 1, 1));
        Step(2);
        EXPECT_FALSE(self.IsActive());
        EXPECT_EQ(completions, complete ? 1 : 0);
    }

    Node& other = CreateNode("Other");
    Counted(tween::Scale(other, 2, 1)).OnUpdate(&node, [&] { other.Destroy(); });
    Sequence(&node).Append(tween::Move(other, kUp, 1)).AppendCallback([this] { completions += 10; });
    RunFor(2);
    // The scale tween dies with its target and adds nothing to the 1 from before. The sequence
    // loses its move but still reaches its callback, which adds 10.
    EXPECT_EQ(completions, 11);
}

TEST_F(TweenTest, ASequencePlaysItsSlotsOutOfReachOfAKillByTarget) {
    const Sequence hops(&node);
    hops.Append(tween::Jump(node, kRight, 2, 1).SetEase(Ease::Linear));
    hops.Join(tween::LocalRotate(node, {0, 270, 0}, 1));
    // The slots fill 0 to 1, a pause until 2 and the move until 3. Being relative, the move adds
    // forward to the jump's end and arrives at (1, 0, 1).
    hops.AppendInterval(1).Append(tween::Move(node, kForward, 1)).SetRelative();
    RunFor(0.5);
    EXPECT_TRUE(IsNear(node.Position(), {0.5f, 2, 0}));
    // Reaches tweens by their target but not those inside a sequence, so the jump goes on.
    tween::Kill(node);
    RunFor(2.5);
    EXPECT_TRUE(IsNear(node.Position(), {1, 0, 1}));
    EXPECT_TRUE(IsNear(node.Forward(), -kRight));
    EXPECT_FALSE(hops.IsActive());
}

TEST_F(TweenTest, ACallbackFiresOnceALoopHoweverLongTheFrame) {
    std::string calls;
    Sequence(&node)
        .InsertCallback(0.07f, [&] { calls += 'b'; })
        .InsertCallback(0, [&] { calls += 'a'; })
        .AppendInterval(0.03f)
        .SetLoops(kForever);
    GetEngine().Step(0.25);
    // One loop lasts 0.07 + 0.03 = 0.1 seconds. A frame of 0.25 passes a at 0, 0.1 and 0.2 and b
    // at 0.07 and 0.17, and the next one passes b at 0.27.
    EXPECT_EQ(calls, "ababa");
    GetEngine().Step(0.03);
    EXPECT_EQ(calls, "ababab");
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp) {
    const std::vector<std::pair<LoopType, float>> cases{
        {LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}};
    for (const auto& [type, expected] : cases) {
        const Tween loop =
            tween::LocalMoveX(node, 4, 1).From(0).SetEase(Ease::Linear).SetLoops(kForever, type);
        RunFor(1.25);
        // A quarter into the second loop, Restart is at 1, Yoyo is on its way back at 4 - 1 = 3
        // and Incremental has gone on to 4 + 1 = 5.
        EXPECT_NEAR(node.Position().x, expected, 1e-3);
        loop.Kill(true);
    }
}

TEST_F(TweenTest, RotatesTheShortWayUnlessToldOtherwise) {
    // The short way to 270 is 90 degrees backwards, so halfway is -45, read as 315. The whole turn
    // passes 135.
    for (const auto& [turn, halfway] : {std::pair(tween::Turn::Shortest, 315), {tween::Turn::Whole, 135}}) {
        node.SetRotation(kNoRotation);
        tween::Rotate(node, {0, 270, 0}, 1, turn).SetEase(Ease::Linear);
        RunFor(0.5);
        EXPECT_NEAR(node.Euler().y, halfway, 0.01);
        tween::Kill(node);
    }
}

}  // namespace
