/*
 * Tests what depends on where things are: trigger contacts, physics queries, path finding, camera
 * blending and the draw list. Sensors note the contacts of their collider by name, so a test moves
 * or switches nodes, steps the engine and compares the notes. The queries, paths and draw list are
 * asked directly, without a step after the nodes are placed.
 */
#include <gmock/gmock.h>

#include "content/mesh_builder.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Sensor : Component {
    std::vector<std::string> contacts;
    // Lets a test act from inside a contact, after it has been noted.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        contacts.push_back("+" + other.node.name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { contacts.push_back("-" + other.node.name); }
};

struct SpaceTest : EngineTest {
    template <class Kind = SphereCollider>
    static Sensor& Body(const std::string& name, Vec3 position, LayerMask layer, LayerMask touches = 0) {
        return *Build([&](Node& node) {
                    node.name = name;
                    node.SetPosition(position);
                    auto& collider = node.Add<Kind>();
                    collider.layer = layer;
                    collider.touches = touches;
                    node.Add<Sensor>();
                }).template Get<Sensor>();
    }

    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Collider* collider : colliders) names.push_back(collider->node.name);
        return names;
    }
};

TEST_F(SpaceTest, MovingAParentOrEnablingMakesContactsOnTheLayersAskedFor) {
    Sensor& zone = Body("zone", kZero, 1, 2);
    Sensor& train = Body("train", {9, 0, 0}, 2);
    Body("stranger", kZero, 4);
    Node& carrier = CreateNode("Carrier");
    // The carrier is at the origin, so the train keeps its 9 units and follows from there. Moving
    // the carrier by -8.2 brings it to 0.8, within reach of the zone.
    train.node.SetParent(&carrier);
    Step(2);
    carrier.SetPosition({-8.2f, 0, 0});
    Step(2);
    // Switching off and on between two steps gives a second enter without an exit, which is why
    // the lists hold "+" twice and "-" once.
    train.node.SetActive(false);
    train.node.SetActive(true);
    Step(2);
    carrier.SetPosition(kZero);
    Step(2);
    EXPECT_THAT(zone.contacts, ElementsAre("+train", "+train", "-train"));
    EXPECT_THAT(train.contacts, ElementsAre("+zone", "+zone", "-zone"));
}

TEST_F(SpaceTest, AColliderSwitchedOffOrDestroyedInAContactGetsNoFurtherOnes) {
    Sensor& part = Body("part", kZero, 1, 2);
    const Ref<Sensor> first = Body("first", kZero, 2);
    Sensor& second = Body("second", kZero, 2);
    part.onEnter = [&](Collider& other) {
        // The part overlaps both bodies in the same step. Once it is switched off in the first
        // contact, the second one must not be delivered to either side.
        part.node.Get<Collider>()->SetEnabled(false);
        other.node.Destroy();
    };
    Step(4);
    EXPECT_THAT(part.contacts, ElementsAre("+first"));
    EXPECT_THAT(second.contacts, IsEmpty());
    EXPECT_FALSE(first);
}

TEST_F(SpaceTest, QueriesSeeTheTrueShapesAtOnceAndSkipWhatIsInactive) {
    Node& beam = Body<BoxCollider>("beam", {20, 0, 20}, 1).node;
    beam.SetLocalScale({1, 1, 20});
    beam.SetEuler({0, 45, 0});
    Body("ball", {26, 0, 26}, 1);
    Body("hidden", {26, 0, 26}, 1).node.SetActive(false);
    Body("other layer", {26, 0, 26}, 2);
    // The point lies along the turned beam, and no step has run since it was placed.
    EXPECT_THAT(Names(Physics::OverlapSphere({26, 0, 26}, 0.1f, 1)), ElementsAre("beam", "ball"));
    // This point is as far from the beam's centre but off to its side. An axis-aligned box around
    // the beam would reach it, while the true shape doesn't.
    EXPECT_THAT(Physics::OverlapSphere({26, 0, 14}, 2, 1), IsEmpty());
    // The mask 3 takes layers 1 and 2, so the beam, the ball and the body on the other layer
    // count, and the hidden one doesn't.
    EXPECT_EQ(Physics::OverlapSphere(kZero, std::numeric_limits<float>::infinity(), 3).size(), 3);
    EXPECT_THAT(Names(Physics::BoxCast({27, 50, 27}, Vec3(0.6f), -kUp, 2)), ElementsAre("other layer"));
    EXPECT_THAT(Physics::BoxCast({27, 50, 27}, Vec3(0.6f), kUp, 2), IsEmpty());
}

TEST_F(SpaceTest, AnAgentWalksRoundObstaclesAndKnowsWhenItCannot) {
    auto& surface = CreateNode("Ground").Add<NavSurface>();
    for (int cell = 0; cell < 6; ++cell) {
        // Lays out two rows of three cells, each 2 by 2. Cell 4 has 4 % 3 = 1 and 4 / 3 = 1, which
        // puts its corner at (1, 0, 1).
        const Vec3 corner(cell % 3 * 2 - 1, 0, cell / 3 * 2 - 1);
        surface.polygons.push_back(
            {corner, corner + Vec3(2, 0, 0), corner + Vec3(2, 0, 2), corner + Vec3(0, 0, 2)});
    }
    const auto block = [](Vec3 at) -> Component& {
        return Scenes::Active().root.AddChild("Rock", at).Add<NavObstacle>();
    };
    auto& agent = CreateNode("Agent").Add<NavAgent>();
    const Vec3 goal(4, 0, 0);
    NavPath path;
    // The two rocks sit in the middle cell of each row and so cut the goal off from the agent. The
    // call still returns true, with a path that is only partial.
    block({2, 0, 0});
    Component& gate = block({2, 0, 2});
    EXPECT_TRUE(agent.CalculatePath(goal, path));
    EXPECT_EQ(path.status, NavPath::Status::Partial);

    gate.SetEnabled(false);
    EXPECT_TRUE(agent.CalculatePath(goal, path));
    EXPECT_EQ(path.status, NavPath::Status::Complete);
    agent.SetDestination(goal);
    ASSERT_TRUE(RunUntil([&] { return agent.node.Position().x > 2; }));
    // Past x = 2 the agent must be in the second row, which begins at z = 1, as the first rock
    // still blocks the direct way.
    EXPECT_GE(agent.node.Position().z, 0.99f);
    RunFor(2);
    EXPECT_TRUE(IsNear(agent.node.Position(), goal, 0.05f));
}

TEST_F(SpaceTest, TheRigBlendsToTheVirtualCameraEnabledLast) {
    auto& camera = CreateNode("Camera").Add<Camera>();
    camera.node.Add<CameraRig>().blendTime = 1;
    CreateNode("First").Add<VirtualCamera>();
    // The rig has to settle on the first camera before the second one exists, so that there is
    // something to blend from.
    Step();
    auto& second = CreateNode("Second").Add<VirtualCamera>();
    second.follow = Scenes::Active().root.AddChild("Train", {8, 0, 0});
    second.offset = {0, 0, -4};
    RunFor(0.5);
    // The target is (8, 0, 0) plus the offset (0, 0, -4), and half of the one-second blend leads
    // halfway there from the origin.
    EXPECT_TRUE(IsNear(camera.node.Position(), {4, 0, -2}));
    RunFor(0.5);
    // With the blend done, the followed node is 4 units straight ahead and appears at the middle
    // of the screen.
    EXPECT_TRUE(IsNear(camera.WorldToScreen({8, 0, 0}), {540, 960, 4}, 0.1f));
}

TEST_F(SpaceTest, TheDrawListCullsAndGathersCopiesOfAMaterialIntoOneCall) {
    const Camera& camera = CreateNode("Camera").Add<Camera>();
    const MeshPtr box = content::MeshBuilder().Box(kZero, kOne, kWhite).Finish("Box");
    const auto add = [&](Vec3 at) -> Renderer& {
        return content::AddMesh(Scenes::Active().root.AddChild("Box", at), box);
    };
    // A second material makes this box draw twice, once in the opaque batch and once in the
    // transparent one.
    add({0, 0, 10}).materials.push_back(content::MakeMaterial(Shader::Flat, {1, 1, 1, 0.5f}));
    // An own copy that differs in colour must still join the shared batch, with the colour kept
    // per instance.
    add({1, 0, 10}).OwnMaterial().color = {1, 0, 0, 1};
    // The last three boxes are behind the camera, far to the side and inactive, so none may reach
    // the list.
    add({0, 0, -10});
    add({50, 0, 10});
    add({0, 0, 10}).node.SetActive(false);

    const DrawList list(camera);
    ASSERT_EQ(list.Batches().size(), 2);
    ASSERT_EQ(list.Batches()[0].instances.size(), 2);
    EXPECT_NE(list.Batches()[0].instances[0].color, list.Batches()[0].instances[1].color);
    EXPECT_TRUE(list.Batches()[1].transparent);
}

}  // namespace
