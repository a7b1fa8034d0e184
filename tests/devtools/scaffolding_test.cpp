/*
 * Tries out small helpers for building scenes on nodes made for each test: a collider outline, a
 * separator, a blinking highlight, a walking character, a sample installer and the mesh combiner.
 * The fixture's camera sits 20 above the origin, pitched by 90 degrees, so that tests can count
 * what is drawn and aim with the mouse. The combiner's tests look into the finished mesh itself,
 * at its bounds, indices, normals and texture coordinates.
 */
#include "content/mesh_builder.h"
#include "devtools/scaffolding/editing_aids.h"
#include "devtools/scaffolding/highlight_test.h"
#include "devtools/scaffolding/mesh_combiner.h"
#include "devtools/scaffolding/player_controller.h"
#include "devtools/scaffolding/untitled_installer.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/draw_list.h"
#include "engine/render/gizmos.h"
#include "engine/render/highlighter.h"
#include "engine/ui/input.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Scaffolding : public EngineTest {
protected:
    Scaffolding() {
        Node& node = CreateNode("Camera");
        node.SetPosition({0, 20, 0});
        node.SetEuler({90, 0, 0});
        node.Add<Camera>();
    }

    // Adds up instances and not batches, since one batch can hold several.
    static std::size_t CountDrawn() {
        const DrawList list(*Camera::Main());
        std::size_t count = 0;
        for (const auto& batch : list.Batches()) count += batch.instances.size();
        return count;
    }

    Node& AddBox(Node& parent, Vec3 position, const MaterialPtr& material = {}) {
        return content::AddMesh(parent.AddChild("Box", position), box, material).node;
    }

    // One unit wide and centred on its node, so its faces lie 0.5 from the middle. The expected
    // bounds below rely on that.
    MeshPtr box = content::MeshBuilder().Box(kZero, kOne, kWhite).Finish("Box");
};

TEST_F(Scaffolding, TheGizmoOutlinesItsCollider) {
    Node& node = Build([](Node& root) {
        root.SetLocalPosition({1, 0, 2});
        root.Add<BoxCollider>().size = {2, 1, 4};
        root.Add<ColliderBoundsGizmo>();
    });
    auto& gizmos = CreateNode("Gizmos").Add<Gizmos>();
    node.Get<ColliderBoundsGizmo>()->OnDrawGizmos(gizmos);
    // The centre (1, 0, 2) plus half the size, (1, 0.5, 2).
    EXPECT_TRUE(IsNear(gizmos.Boxes().at(0).bounds.Max(), {2, 0.5f, 4}));
    // One for each edge of the box.
    EXPECT_EQ(CountDrawn(), 12u);
}

TEST_F(Scaffolding, ASeparatorLetsGoOfItsChildren) {
    Node& separator = CreateNode("Separator").Add<Spliter>().node;
    separator.SetPosition({1, 0, 0});
    const Node& child = separator.AddChild("Child", {0, 2, 0});
    // The children are let go during a step, not when they are added.
    Step();
    EXPECT_EQ(child.Parent(), nullptr);
    // The child keeps its place in the world: (1, 0, 0) + (0, 2, 0).
    EXPECT_TRUE(IsNear(child.Position(), {1, 2, 0}));
}

TEST_F(Scaffolding, TheHighlightBlinksFourTimesASecond) {
    Build([this](Node& root) {
        AddBox(root, kZero);
        root.Add<Highlighter>();
        root.Add<::Test>();
    });
    // The samples fall at 0.13, 0.39, 0.65 and 0.91 s, each inside another quarter of the second.
    // The box alone draws 1, and the highlight adds 2.
    for (const std::size_t drawn : {1, 3, 1, 3}) {
        RunFor(0.13);
        EXPECT_EQ(CountDrawn(), drawn);
        RunFor(0.13);
    }
}

TEST_F(Scaffolding, TheCharacterFacesTheMouseAndWalksNoFasterDiagonally) {
    Node& player = Build([](Node& root) {
        root.SetLocalPosition({0, 1, 0});
        root.Add<Rigidbody>();
        root.Add<PlayerController>();
    });
    // Level with the middle of a 1080 x 1920 screen and to the right of it.
    Input::Move(0, {1000, 960});
    Step(2);
    EXPECT_TRUE(IsNear(player.Forward(), kRight));

    Input::SetRawAxes({-1, 1});
    RunFor(1);
    // 4.2 along both axes is about 5.9 in all. Without scaling the diagonal down, each axis would
    // get the full speed.
    EXPECT_TRUE(IsNear(player.Position(), {-4.2f, 1, 4.2f}, 0.2f));
}

TEST_F(Scaffolding, TheSampleInstallerProvidesAStudent) {
    Launch({.buildPersistent = [](Node& root) {
        root.Add<UntitledInstaller>().player = root.AddChild("Player");
    }});
    const auto object = Scenes::Persistent().container.Create<MyObjectClass>();
    // The cast gives null if the container supplied some other kind of student.
    EXPECT_NE(dynamic_cast<UntitledInstaller::Student*>(object->someStudent.Get()), nullptr);
}

TEST_F(Scaffolding, CombinedMeshesKeepTheirPlaceMaterialAndOutside) {
    const MaterialPtr stone = content::MakeMaterial(Shader::Lit), ice = content::MakeMaterial(Shader::Flat);
    Node& root = CreateNode("Wall");
    root.SetPosition({5, 0, 0});
    AddBox(root, {0, 0, 0}, stone);
    // The negative scale mirrors the box and so reverses its triangles, which the combiner has to
    // turn round again.
    AddBox(root, {2, 0, 0}, ice).SetLocalScale({-1, 1, 1});
    AddBox(root, {4, 0, 0}, stone);
    // Inactive and far off: if it were merged, the bounds would reach 40.5.
    AddBox(root, {40, 0, 0}, stone).SetActive(false);
    auto& combiner = root.Add<MeshCombiner>();
    combiner.keepMaterials = combiner.generateUVs = true;
    const MeshPtr mesh = combiner.Combine(true);

    // 4 + 0.5 = 4.5, measured from the root. The root's own offset of 5 must not be baked into the
    // vertices.
    EXPECT_TRUE(IsNear(mesh->bounds.Max(), {4.5f, 0.5f, 0.5f}));
    EXPECT_EQ(root.Get<MeshRenderer>()->materials, (std::vector{stone, ice}));
    // Both stone boxes share the first submesh, though the ice box stands between them.
    EXPECT_EQ(mesh->subMeshes.at(0).count, 2 * box->indices.size());
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh->vertices[mesh->indices[i + n]]; };
        // The cross product of two edges shows which way a triangle faces, and it must agree with
        // the stored normal for the mirrored box too.
        const Vec3 front =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(glm::dot(front, corner(0).normal), 0);
    }
    ASSERT_EQ(mesh->uvs.size(), mesh->vertices.size());
    // A coordinate that clamping leaves unchanged lies between 0 and 1.
    for (const Vec2 uv : mesh->uvs) EXPECT_EQ(uv, glm::clamp(uv, 0.0f, 1.0f));
    EXPECT_FALSE(root.Child(0).IsActive());
    EXPECT_EQ(CountLogged("<color=green>Merged 3 child meshes into \"Wall\""), 1);
}

TEST_F(Scaffolding, ALargeCombinedMeshTakesWideIndicesAndAWarning) {
    // The largest number of vertices that keeps the narrow indices, and one more.
    for (const std::size_t vertices : {65535, 65536}) {
        auto large = std::make_shared<Mesh>(*box);
        // Padded so that this mesh and the box added below come to exactly the wanted number. That
        // box is inactive and counts only because includeInactive is set.
        large->vertices.resize(vertices - box->vertices.size(), box->vertices[0]);
        Node& root = CreateNode("Forest");
        content::AddMesh(root.AddChild("Large"), large);
        AddBox(root, kZero).SetActive(false);
        auto& combiner = root.Add<MeshCombiner>();
        combiner.includeInactive = true;
        combiner.afterwards = MeshCombiner::Afterwards::Destroy;
        const MeshPtr mesh = combiner.Combine(true);
        // The merged children are gone only after a step.
        Step();

        const bool tooMany = vertices > 65535;
        EXPECT_EQ(mesh->indexFormat == Mesh::IndexFormat::UInt32, tooMany);
        EXPECT_EQ(CountLogged("Mali-400"), tooMany ? 1 : 0);
        EXPECT_EQ(mesh->subMeshes.size(), 1u);
        EXPECT_EQ(root.ChildCount(), 0u);
    }
}

}  // namespace
