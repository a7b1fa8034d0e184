/*
 * Follows scenes, nodes and components from loading to destruction, along with the tweens,
 * routines, events and pooled instances tied to them. Probes write their callbacks into a journal
 * that is bound in the persistent container, so one list shows the order across a load and the
 * unload after it. Most tests load a scene by index, change something, run some frames and compare
 * the journal, a counter or the handles with what should be left.
 */
#include <gmock/gmock.h>

#include "engine/injection/installer.h"
#include "engine/pool/pool.h"
#include "engine/scene/step_smoothing.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Journal : Object {
    std::vector<std::string> lines;

    // Empties the journal as it reads it, so the next check sees just the lines added since.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

struct Probe : Component {
    Ref<Journal> journal;

    // Injection has to come before the other callbacks, as each of them writes through the journal
    // set here.
    void Construct(Journal& into) {
        journal = into;
        Note("inject");
    }
    void Note(const std::string& what) const { journal->lines.push_back(node.name + " " + what); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Its "context" line marks the moment when a scene's bound objects are initialized, between the
// last enable and the first start.
struct Loader : Object, IInitializable {
    explicit Loader(Journal& into) : journal(into) {}
    void Initialize() override { journal.lines.emplace_back("context"); }

    Journal& journal;
};

// Turns one binding into a component, so a root node can carry it as an installer.
template <class T>
struct Binds : Installer {
    void InstallBindings(Container& container) override { container.Bind<T>(); }
};

struct SceneTest : EngineTest {
    // The scenes are numbered in this order: 0 is the empty Boot, 1 is Level and 2 throws while it
    // is built. In Level the hidden node is switched off during the build, so its probe is
    // injected but not woken.
    SceneTest() {
        const auto level = [](Node& root) {
            root.Add<Binds<Loader>>();
            root.AddChild("a").Add<Probe>();
            root.AddChild("hidden").Add<Probe>().node.SetActive(false);
            root.AddChild("b").Add<Probe>();
        };
        Launch({.buildPersistent = [](Node& root) { root.Add<Binds<Journal>>(); },
                .scenes = {{"Boot", {}}, {"Level", level}, {"Broken", [](Node&) {
                                                                throw std::runtime_error("bad");
                                                            }}}});
    }

    static Journal& GetJournal() { return Scenes::Persistent().container.Resolve<Journal>(); }

    void Load(int index) {
        // The journal owns the task because it outlives the scene that the load takes down. A
        // failed load ends the task too, so the wait below also returns then.
        const RoutineHandle load = StartTask(GetJournal(), Scenes::Load(index));
        ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
    }
};

TEST_F(SceneTest, LoadsInjectsWakesAndStartsInOrderAndDisablesAllBeforeDestroying) {
    Load(1);
    // Waking and enabling go node by node, while the starts wait until the whole scene is awake.
    EXPECT_THAT(GetJournal().Take(),
                ElementsAre("a inject", "hidden inject", "b inject", "a awake", "a enable", "b awake",
                            "b enable", "context", "a start", "b start"));
    Load(0);
    // Both disables come before the first destroy, so a component can still reach its neighbours
    // in OnDisable. The hidden probe never woke and so hears neither.
    EXPECT_THAT(GetJournal().Take(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(SceneTest, AComponentStartsOnceAndOnlyWhileActive) {
    Load(1);
    GetJournal().Take();
    Node& hidden = *Scenes::Active().root.Find("hidden");
    // Switched on and off within one frame, the probe wakes and is enabled but doesn't start, as
    // it is inactive when the step comes. The second activation brings the start without another
    // awake, and toggling the component later brings no second start.
    hidden.SetActive(true);
    hidden.SetActive(false);
    Step();
    hidden.SetActive(true);
    Step();
    hidden.Get<Probe>()->SetEnabled(false);
    hidden.Get<Probe>()->SetEnabled(true);
    Step();
    EXPECT_THAT(GetJournal().Take(),
                ElementsAre("hidden awake", "hidden enable", "hidden disable", "hidden enable",
                            "hidden start", "hidden disable", "hidden enable"));
}

TEST_F(SceneTest, AFailedLoadReachesTheRoutineThatAskedForIt) {
    Load(2);
    Load(7);
    EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("bad"), testing::HasSubstr("no scene 7")));
}

TEST_F(SceneTest, HandlesReadAsEmptyAfterDestructionEvenWhenTheSlotIsReused) {
    const Ref<Node> doomed = CreateNode("doomed");
    const Ref<Node> kept = CreateNode("kept");
    const Ref<Node> timed = CreateNode("timed");
    KeepAcrossLoads(*kept);
    doomed->Destroy();
    timed->Destroy(0.5f);
    // Destroy takes effect in the next step, so the handle still reads as full here.
    EXPECT_TRUE(doomed);
    Step();
    // The new node may take the slot that was freed, and the old handle must not lead to it.
    CreateNode("successor");
    EXPECT_FALSE(doomed);
    EXPECT_THROW(doomed->SetActive(true), EmptyReference);
    EXPECT_TRUE(timed);
    RunFor(0.5);
    EXPECT_FALSE(timed);
    Load(1);
    EXPECT_TRUE(kept);
}

// Four things would raise the counter if they outlived the scene: the listener, the tween's
// completion, the sequence's callback and the routine. The last three are due after one second,
// and the run of two seconds passes that.
TEST_F(SceneTest, AnUnloadEndsTheScenesTweensRoutinesListenersAndPooledInstances) {
    Load(1);
    int calls = 0;
    Event<> event;
    Probe& probe = *Scenes::Find<Probe>();
    const Template<Node> puff("Puff", [](Node&) {});
    const Ref<Node> spawned = Pool::SpawnFor(1, puff);
    event.Add(&probe, [&] { ++calls; });
    // The completion belongs to the journal, which survives the load, so it can stay silent just
    // because the tweened node is gone.
    tween::Scale(probe.node, 2, 1).OnComplete(&GetJournal(), [&] { ++calls; });
    Sequence(&probe).InsertCallback(1, [&] { ++calls; });
    // The counter is passed as an argument because a coroutine keeps its parameters but not the
    // captures of a temporary lambda, which is gone by the time the wait ends.
    probe.StartRoutine([](int* count) -> Routine {
        co_await Seconds(1);
        ++*count;
    }(&calls));
    Load(0);
    RunFor(2);
    event.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(spawned);
    // The instance went with its scene, yet the pool can still supply a new one.
    EXPECT_TRUE(Pool::Spawn(puff).IsActive());
}

TEST_F(SceneTest, ARoutinesLocalsGoBeforeItsOwner) {
    std::vector<bool> ownerWasThere;
    const auto guarded = [](Ref<Object> owner, std::vector<bool>* notes) -> Routine {
        const auto note = [=](void*) { notes->push_back(static_cast<bool>(owner)); };
        // A shared_ptr calls its deleter even for a null pointer, so this notes whether the owner
        // was still there when the routine's locals were destroyed.
        const std::shared_ptr<void> guard(nullptr, note);
        co_await Seconds(100);
    };
    const std::function<void(Node&)> ends[] = {[](Node& parent) { parent.Destroy(); },
                                               [this](Node&) { Load(0); }, [this](Node&) { Quit(); }};
    StartTask(GetJournal(), guarded(GetJournal(), &ownerWasThere));
    for (const auto& end : ends) {
        Step();
        Probe& probe = CreateNode("parent").AddChild("child").Add<Probe>();
        probe.StartRoutine(guarded(probe, &ownerWasThere));
        StartTask(probe.node, guarded(probe.node, &ownerWasThere));
        end(*probe.node.Parent());
    }
    // Three rounds with a routine and a task each make six notes, and the journal's own task adds
    // the seventh when the engine quits.
    EXPECT_EQ(ownerWasThere, std::vector(7, true));
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsTheWorldPose) {
    Node& parent = CreateNode("parent");
    parent.SetPosition({1, 0, 0});
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale(2);
    // In a left-handed space a quarter turn about Y takes forward to right.
    EXPECT_TRUE(IsNear(parent.Forward(), kRight));
    Node& child = parent.AddChild("child", {0, 0, 1});
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's
    // (1, 0, 0).
    EXPECT_TRUE(IsNear(child.Position(), {3, 0, 0}));
    child.SetParent(nullptr);
    EXPECT_TRUE(IsNear(child.LocalPosition(), {3, 0, 0}));
    EXPECT_TRUE(IsNear(child.LocalScale(), Vec3(2)));
    // A zero vector has no direction, so the rotation stays as it was.
    child.SetForward(kZero);
    EXPECT_TRUE(IsNear(child.Euler(), {0, 90, 0}));
    child.SetEuler({-20, 200, 35});
    EXPECT_TRUE(IsNear(child.Euler(), {340, 200, 35}));

    // A parent scaled to zero can't be divided out, and the child's local pose must still hold no
    // NaN.
    parent.SetLocalScale(0);
    child.SetParent(&parent);
    EXPECT_FALSE(glm::any(glm::isnan(child.LocalPosition() + child.LocalScale())));
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ThePoolResetsThePoseBeforeEnablingAndNeverDespawnsAReusedInstance) {
    struct Shot : Component {
        Vec3 enabledAt{0};
        int uses = 0;
        void OnEnable() override {
            // Multiplies position by scale so that one value shows whether both were set before
            // enabling: (1, 0, 0) times the template's 2 is (2, 0, 0).
            enabledAt = node.Position() * node.LocalScale();
            ++uses;
        }
    };
    const Template<Shot> shot("Shot", [](Node& node) { node.Add<Shot>().node.SetLocalScale(2); });
    Shot& first = Pool::SpawnFor(1, shot, {.position = kUp});
    tween::Scale(first.node, 9, 5);
    RunFor(0.5);
    Pool::Despawn(first.node);
    // A second despawn must not list the instance twice, or the two spawns below would both return
    // it.
    Pool::Despawn(first.node);
    Shot& again = Pool::Spawn(shot, {.position = kRight});
    EXPECT_EQ(&again, &first);
    EXPECT_NE(&Pool::Spawn(shot), &first);
    // Passes the moment at which the first spawn's one second would have run out. Neither that
    // timer nor the old tween may touch the instance in its new use.
    RunFor(1);
    EXPECT_TRUE(again.node.IsActive());
    EXPECT_EQ(again.uses, 2);
    EXPECT_TRUE(IsNear(again.enabledAt, {2, 0, 0}));
    EXPECT_TRUE(IsNear(again.node.LocalScale(), Vec3(2)));

    const Ref<Shot> stranger = shot.Instantiate();
    // This instance didn't come from the pool, so despawning destroys it.
    Pool::Despawn(stranger->node);
    Step();
    EXPECT_FALSE(stranger);
}

TEST_F(SceneTest, ThePoolDoesNotReuseAnInstanceThatIsBeingDestroyed) {
    struct Cargo : Component {
        // Destroying the carrier disables its cargo, which then asks to be pooled in the middle of
        // its own destruction.
        void OnDisable() override { Pool::Despawn(node); }
    };
    const Template<Cargo> cargo("Cargo", [](Node& node) { node.Add<Cargo>(); });
    Node& carrier = CreateNode("Carrier");
    const Ref<Cargo> carried = Pool::Spawn(cargo, {.parent = &carrier});
    carrier.Destroy();
    Step();
    EXPECT_FALSE(carried);
    EXPECT_TRUE(Pool::Spawn(cargo).node.IsActive());

    // With either delay the destruction is already ordered when the despawn comes. Handing the
    // same instance out again would let that order destroy the next user's object.
    for (const float delay : {0.0f, 0.5f}) {
        const Ref<Cargo> doomed = Pool::Spawn(cargo);
        doomed->node.Destroy(delay);
        Pool::Despawn(doomed->node);
        const Ref<Cargo> next = Pool::Spawn(cargo);
        RunFor(1);
        EXPECT_FALSE(doomed);
        EXPECT_TRUE(next) << delay;
    }
}

TEST_F(SceneTest, SmoothingEvensOutFixedStepsAtAnyFrameRate) {
    struct Mover : Component {
        void FixedUpdate() override { node.SetPosition(node.Position() + kRight * Time::kFixedStep); }
    };
    Node& mover = CreateNode("mover").Add<Mover>().node;
    const Node& looks = mover.AddChild("looks").Add<StepSmoothing>().node;
    // Lets some fixed steps pass first, so that the movement is steady when measuring begins.
    Step(5);
    for (const double frame : {1.0 / 60, 1.0 / 144}) {
        for (int i = 0; i < 20; ++i) {
            const float before = looks.Position().x;
            GetEngine().Step(frame);
            // The mover covers one unit a second, so each frame should advance the child by the
            // frame's own length, even at 144 frames a second, where some frames hold no fixed
            // step.
            ASSERT_NEAR(looks.Position().x - before, frame, 1e-4);
        }
    }
}

TEST_F(SceneTest, TheContainerReportsWhatIsMissingAndSharesWhatIsBound) {
    Container child(&Scenes::Persistent().container);
    // Create builds a type that isn't bound and takes its journal from the parent container.
    // Resolve needs a binding and then returns the same object each time.
    EXPECT_EQ(&child.Create<Loader>()->journal, &GetJournal());
    EXPECT_THROW(child.Resolve<Loader>(), std::logic_error);
    child.Bind<Loader>();
    EXPECT_EQ(&child.Resolve<Loader>(), &child.Resolve<Loader>());
    EXPECT_THROW(child.Bind<Loader>(), std::logic_error);
}

}  // namespace
