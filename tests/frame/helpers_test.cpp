/*
 * Exercises the helpers for timed callbacks, interpolation, chained movement, scene singletons,
 * connection checks and shuffling. Many of the tests let callbacks append a character to one
 * shared string, so a single comparison shows which callbacks ran and in what order. Time moves
 * only when a test calls RunFor or steps the engine.
 */
#include <gmock/gmock.h>

#include "engine/time/time.h"
#include "frame/helpers/coroutine_template.h"
#include "frame/helpers/extensions.h"
#include "frame/helpers/scene_singleton.h"
#include "support/engine_test.h"

using namespace engine;
using namespace CoroutineTemplate;
using testing::ElementsAre;

// The type's name is part of the log line that the singleton test counts, so a rename has to be
// made in both places.
struct OnlyOne : SceneSingleton<OnlyOne> {};

namespace {

class HelpersTest : public EngineTest {
protected:
    Action Note(char mark) {
        return [this, mark] { seen += mark; };
    }

    // Every coroutine in these tests is started on this component. It is created while the fixture
    // is being constructed, so the base fixture must have the engine ready by then.
    Component& owner = CreateNode("Owner").Add<Component>();
    std::string seen;
};

TEST_F(HelpersTest, ASingletonIsTheLatestThatStillExists) {
    EXPECT_EQ(OnlyOne::Instance(), nullptr);
    EXPECT_EQ(CountLogged("OnlyOne SceneSingleton is null"), 1);
    auto& first = CreateNode("First").Add<OnlyOne>();
    auto& second = CreateNode("Second").Add<OnlyOne>();
    EXPECT_EQ(OnlyOne::Instance(), &second);
    // The destroyed instance is looked for again only after a step, and the earlier one then takes
    // over instead of null.
    second.node.Destroy();
    Step();
    EXPECT_EQ(OnlyOne::Instance(), &first);
}

TEST_F(HelpersTest, WaitsFollowTheirClockAndCanBeStopped) {
    Time::SetScale(0);
    WaitAndDoCoroutine(owner, 0.5f, Note('g'));
    WaitAndDoCoroutine(owner, 0.5f, Note('x')).Stop();
    WaitAndDoCoroutineUnscaled(owner, 0.5f, Note('r'));
    DoAfterNextFrameCoroutine(owner, Note('f'));
    RunFor(1);
    // At scale 0 the next-frame and unscaled callbacks still run, while 'g' waits for game time
    // and 'x' was stopped before it was due.
    EXPECT_EQ(seen, "fr");
    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(seen, "frg");
}

TEST_F(HelpersTest, RepeatsWaitBeforeOrAfterTheirAction) {
    const auto count = [this](char first) {
        return [this, first](int i) { seen += static_cast<char>(first + i); };
    };
    RepeatCoroutine(owner, 2, 1.0f, count('0'), Note('.'));
    RepeatCoroutine(owner, 2, Vec2(1.1f, 1.2f), count('a'), Note('!'));
    RunFor(3);
    // The fixed interval waits first: '0' at 1 s, then '1' and '.' at 2 s. The random interval
    // acts first: 'a' at once, 'b' after 1.1 to 1.2 s, and '!' only after a second wait, at 2.2 to
    // 2.4 s.
    EXPECT_EQ(seen, "a0b1.!");
}

TEST_F(HelpersTest, LerpHonoursItsSettings) {
    std::vector<float> values;
    const auto run = [&](float time, const Settings& settings, int frames) {
        values.clear();
        const CoroutineItem item = LerpCoroutine(
            owner, time, 10.0f, 20.0f, [&](float v) { values.push_back(v); }, Note('.'), settings);
        // A quarter second is exact in binary, so the values can be compared without a tolerance.
        for (int i = 0; i < frames; ++i) GetEngine().Step(0.25);
        // The delayed run is still at 15 when its frames are used up; unless stopped, it would add
        // values to the next run's list.
        item.Stop();
        return values;
    };
    EXPECT_THAT(run(0, {}, 3), ElementsAre(20));
    EXPECT_THAT(run(0.5f, {.pingPong = true}, 9), ElementsAre(10, 15, 20, 15, 10));
    EXPECT_THAT(run(0.5f, {.invokeOnceBeforeDelay = true, .delay = 1}, 5), ElementsAre(10, 10, 15));
    EXPECT_THAT(run(0.25f, {.repeat = true, .interval = 0.5f}, 4), ElementsAre(10, 20, 10, 20));
    EXPECT_EQ(seen, "....");
}

TEST_F(HelpersTest, AChainRunsInTurnAndEachLinkStartsFromWhereTheLastEnded) {
    MoveTo(Chain{owner, true}, 0.5f, {2, 9, 9}, {.axis = Axis::X})
        .Then(MoveTo(owner, 1, {4, 4, 9}, {.axis = Axis::XY}))
        .Then(Rotate(Chain{owner, false}, 0.5f, {0, 450, 0}))
        .Then(ScaleTo(Chain{owner, false}, 0.5f, Vec3(3), {.onEnd = Note('.')}));
    RunFor(1.03);
    // At 1.03 s the second link is about halfway from (2, 0) to (4, 4), hence (3, 2). Had it
    // started from the origin instead, it would be near (2, 2). Z stays 0 because neither move
    // includes that axis.
    EXPECT_TRUE(IsNear(owner.node.Position(), {3, 2, 0}, 0.15f));
    RunFor(2);
    EXPECT_TRUE(IsNear(owner.node.Position(), {4, 4, 0}));
    // 450 degrees is one full turn and a quarter, which leaves forward pointing right.
    EXPECT_TRUE(IsNear(owner.node.Forward(), kRight));
    EXPECT_TRUE(IsNear(owner.node.LocalScale(), Vec3(3)));
    EXPECT_EQ(seen, ".");
}

TEST_F(HelpersTest, OnlyStatus200CountsAsConnected) {
    // The third answer has status 200 but carries the text "timed out", and it must still count as
    // offline.
    for (const HttpResponse& response : {HttpResponse{"", 200}, {"", 404}, {"timed out", 200}}) {
        machine.scriptedHttp.answer = [response](const HttpRequest& request) {
            EXPECT_EQ(request.method, HttpRequest::Method::Head);
            return response;
        };
        CheckInternetConnection(
            owner, [this](bool online) { seen += online ? 'y' : 'n'; }, 2, "https://echo.test");
        RunFor(0.5);
    }
    EXPECT_EQ(seen, "ynn");
}

TEST_F(HelpersTest, ShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector<int> list{1, 2, 3};
        orders.insert(Extensions::Shuffle(list));
        Step();
    }
    // Three elements have 3! = 6 orders. With an even shuffle, the chance that 100 rounds miss one
    // of them is below one in ten million.
    EXPECT_EQ(orders.size(), 6U);
}

}  // namespace
