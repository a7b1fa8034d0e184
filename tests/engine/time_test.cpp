/*
 * Checks the engine's clocks and what runs on them: routine waits, fixed steps, tasks and event
 * listeners, and finally what a second engine inherits. A ticker counts each resumption of its
 * routine, so the expected numbers follow from the frames stepped and the time scale. Many cases
 * end a routine, an owner or an event from inside its own callback, which is where the order of
 * clean-up matters.
 */
#include "engine/time/time.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/machine/preferences.h"
#include "engine/time/routine.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Ticker : Component {
    int ticks = 0;
    int fixedSteps = 0;
    std::function<void()> onTick;

    // Counts before it waits, so a started routine has one tick at once. The wait function passed
    // in decides which clock it follows.
    Routine Tick(Wait (*wait)(float), float interval) {
        while (true) {
            ++ticks;
            if (onTick) onTick();
            co_await wait(interval);
        }
    }
    void Count() { ++ticks; }
    void FixedUpdate() override { ++fixedSteps; }
};

struct TimeTest : EngineTest {
    static Ticker& MakeTicker() { return CreateNode("Ticker").Add<Ticker>(); }
};

TEST_F(TimeTest, WaitsFollowTheirClockAndResumeAtMostOnceAFrame) {
    Ticker& zero = MakeTicker();
    Ticker& scaled = MakeTicker();
    Ticker& real = MakeTicker();
    zero.StartRoutine(zero.Tick(Seconds, 0));
    scaled.StartRoutine(scaled.Tick(Seconds, 0.1f));
    real.StartRoutine(real.Tick(RealSeconds, 0.1f));
    EXPECT_EQ(zero.ticks, 1);

    Time::SetScale(0.5f);
    Step(60);
    // Sixty frames make one real second and half a scaled one. With the tick at the start, that is
    // 1 + 60, 1 + 0.5 / 0.1 = 6 and 1 + 1 / 0.1 = 11, along with 25 fixed steps.
    EXPECT_THAT((std::array{zero.ticks, scaled.ticks, real.ticks, zero.fixedSteps}),
                ElementsAre(61, 6, 11, 25));

    // A huge frame is cut to a third of a second. Each routine resumes once, however many
    // intervals have passed, while the fixed steps catch up with 16 more.
    GetEngine().Step(100);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    EXPECT_THAT((std::array{zero.ticks, scaled.ticks, real.ticks, zero.fixedSteps}),
                ElementsAre(62, 7, 12, 41));
}

TEST_F(TimeTest, ARoutineMayEndItselfOrItsOwnerInAnyWay) {
    const std::vector<std::function<void(Ticker&, RoutineHandle&)>> ways{
        [](Ticker& self, RoutineHandle&) { self.node.Destroy(); },
        [](Ticker& self, RoutineHandle&) { self.node.SetActive(false), self.node.SetActive(true); },
        [](Ticker& self, RoutineHandle&) { self.StopAllRoutines(); },
        [](Ticker&, RoutineHandle& handle) { handle.Stop(); },
        [](Ticker&, RoutineHandle&) { throw std::runtime_error("thrown"); }};
    for (const auto& end : ways) {
        int calls = 0;
        Ticker& ticker = MakeTicker();
        RoutineHandle handle = ticker.StartRoutine(ticker.Tick(Seconds, 0));
        // Set after the start, because the first tick runs inside StartRoutine, before the handle
        // is assigned.
        ticker.onTick = [&] { ++calls, end(ticker, handle); };
        Step(3);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(handle.IsRunning());
        // Stopping a routine that has already ended must do nothing.
        handle.Stop();
    }
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("thrown")));
}

TEST_F(TimeTest, ATaskOutlastsItsOwnersDeactivationAndARoutineOutlastsAChilds) {
    Ticker& withTask = MakeTicker();
    Ticker& withChild = MakeTicker();
    StartTask(withTask, withTask.Tick(Seconds, 0));
    withChild.StartRoutine(withChild.Tick(Seconds, 0));
    withTask.node.SetActive(false);
    withChild.node.AddChild("Child").SetActive(false);
    // A routine can't start on an inactive owner. The three ticks below are the first one and two
    // steps of the task, so the refused routine never ran.
    EXPECT_FALSE(withTask.StartRoutine(withTask.Tick(Seconds, 0)).IsRunning());
    Step(2);
    EXPECT_EQ(withTask.ticks, 3);
    EXPECT_EQ(withChild.ticks, 3);
}

TEST_F(TimeTest, ChangesDuringARaiseWaitForTheNextAndAListenerMayThrowOrFreeTheEvent) {
    auto event = std::make_unique<Event<>>();
    Ticker& twice = MakeTicker();
    Ticker& late = MakeTicker();
    auto doomed = std::make_unique<Object>();
    event->Add(&late, [&] {
        if (!event) return;
        event->Remove(&twice, &Ticker::Count);
        event->Add(&late, &Ticker::Count);
        // The first raise frees the other owner, whose listener must then be skipped in that same
        // raise. The second finds it gone and frees the event while it is being raised.
        if (!std::exchange(doomed, nullptr)) event.reset();
        throw std::runtime_error("thrown");
    });
    event->Add(doomed.get(), [] { FAIL() << "its owner is gone"; });
    event->Add(&twice, &Ticker::Count);
    event->Add(&twice, &Ticker::Count);

    event->Raise();
    // The removal and the addition wait for the next raise, so both of twice's entries still
    // count. Then one is left, giving 2 + 1 = 3, and the added listener has its first call.
    EXPECT_THAT((std::array{twice.ticks, late.ticks}), ElementsAre(2, 0));
    event->Raise();
    EXPECT_THAT((std::array{twice.ticks, late.ticks}), ElementsAre(3, 1));
    EXPECT_EQ(TakeExceptions().size(), 2);
}

TEST_F(TimeTest, ASecondEngineStartsAfreshButForItsFiles) {
    const auto draw = [] { return std::array{Random().Range(0, 1000), Random().Range(0, 1000)}; };
    const auto first = draw();
    Time::SetScale(0);
    Preferences::SetInt("saved", 7);
    Preferences::Save();
    Preferences::SetInt("unsaved", 8);
    Launch({});
    // The random sequence starts over with each engine, while the saved preference comes back from
    // the file.
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Preferences::GetInt("saved"), 7);
    EXPECT_EQ(Preferences::GetInt("unsaved", -1), -1);

    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(Random().Range(-1, 2));
    // The upper bound is left out, so 2 is never drawn.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
}

}  // namespace
