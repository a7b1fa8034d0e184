/*
 * Sets up what surrounds every map: sun, post-processing, a wide plain and one set of visual
 * settings per level. A level's look is an index into a table of colours, which SettingsOf turns
 * into materials, light and fog. BuildSurroundings hands these, with the sun and the plain's
 * renderer, to the VisualSettingChanger, which an installer binds for others to use.
 */
#include "content/level/level_scene.h"
#include "content/level/looks.h"
#include "content/mesh_builder.h"
#include "content/palette.h"
#include "devtools/performance/perfomance_tester.h"
#include "engine/injection/installer.h"
#include "engine/render/environment.h"
#include "engine/render/renderer.h"
#include "gameplay/map/visual_settings.h"

using namespace engine;

namespace content {
namespace {

// horizon serves twice, as the lower colour of the sky and as the colour of the fog, so that the
// distant plain fades into the sky. fogEnd must stay above the 45 at which the fog starts; the
// lowest value in the table is 85.
struct Look {
    Color zenith, horizon, sun;
    float sunIntensity;
    Color shadow;
    Color scenery;
    float fogEnd;
};

// In the order of kLooks.
constexpr std::array<Look, kLooks.size()> kLookValues{{
    {Rgb(0x8ec9ff), Rgb(0xe6f3ff), Rgb(0xfff6e6), 1.05f, Rgb(0x96a5dc), Rgb(0xffffff), 130},
    {Rgb(0xa9b8ff), Rgb(0xffe0d1), Rgb(0xffe7cf), 1.0f, Rgb(0x9c94d1), Rgb(0xfff0ee), 120},
    {Rgb(0xb08fd9), Rgb(0xffc7a1), Rgb(0xffc98f), 1.0f, Rgb(0x958ac4), Rgb(0xffe9e0), 110},
    {Rgb(0x2b4f9f), Rgb(0x4a68b8), Rgb(0xcfe0ff), 0.95f, Rgb(0x5870ad), Rgb(0xdbe4ff), 100},
    {Rgb(0xc4d3e6), Rgb(0xeef3fa), Rgb(0xf2f7ff), 0.92f, Rgb(0xa4b2cf), Rgb(0xffffff), 85},
    {Rgb(0x2fa39e), Rgb(0x93ead2), Rgb(0xdfffe6), 1.0f, Rgb(0x7792bd), Rgb(0xe2fff6), 110},
}};

std::shared_ptr<const LevelVisualSettings> SettingsOf(const Level& level) {
    // Throws std::out_of_range if the level's look has no row in the table.
    const Look& look = kLookValues.at(level.look);
    return std::make_shared<LevelVisualSettings>(LevelVisualSettings{
        .skyboxMaterial = MakeMaterial(Shader::Sky, look.zenith, look.horizon),
        .shadowColor = look.shadow,
        .lightColor = look.sun,
        .lightIntensity = look.sunIntensity,
        .enableFog = true,
        .fogColor = look.horizon,
        .fogStartDistance = 45,
        .fogEndDistance = look.fogEnd,
        .waterMaterial = level.hasWater ? MakeMaterial(Shader::Water, palette::kWater, palette::kIce)
                                        : MakeMaterial(Shader::Lit, palette::kSnow),
        .objectsMaterial = MakeMaterial(Shader::Lit, look.scenery)});
}

// Expects a VisualSettingChanger on its own node, which is why BuildSurroundings adds that one
// first.
class ChangerInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.BindInstance(*node.Get<VisualSettingChanger>());
    }
};

// Under the largest map, and out to where the fog hides its edge. In patches, because fog is worked out at
// the corners.
MeshRenderer& AddPlain(Node& parent) {
    const MeshPtr mesh = SharedMesh("Plain", [](MeshBuilder& builder) {
        // The span of 444 is 37 patches of 12, which gives 1369 faces. Keep it a multiple of
        // kPatch, or the last row and column would reach past kTo.
        constexpr int kFrom = -72, kTo = 372, kPatch = 12;
        for (int z = kFrom; z < kTo; z += kPatch) {
            for (int x = kFrom; x < kTo; x += kPatch) {
                builder.At({x, 0, z}).Face({{0, 0, 0}, {0, 0, kPatch}, {kPatch, 0, kPatch}, {kPatch, 0, 0}},
                                           palette::kWhite);
            }
        }
    });
    MeshRenderer& plain = AddMesh(parent.AddChild("Plain", {0, looks::kPlainHeight, 0}), mesh);
    // Nothing lies below the plain for a shadow to fall on.
    plain.castsShadows = false;
    return plain;
}

void AddPostProcessing(Node& parent) {
    Node& node = parent.AddChild("Post-processing");
    node.Add<PostProcessVolume>().profile = {{PostEffect::Kind::Bloom, "Bloom", 0.3f},
                                             {PostEffect::Kind::Vignette, "Vignette", 0.35f}};
    node.Add<Orvik::DeveloperUtilities::PerfomancePPVolume>();
}

}  // namespace

void BuildSurroundings(Node& root, const std::vector<Level>& levels) {
    Node& node = root.AddChild("Surroundings");
    auto& changer = node.Add<VisualSettingChanger>();
    node.Add<ChangerInstaller>();
    changer.directionalLight = node.AddChild("Sun").Add<Light>();
    changer.directionalLight->node.SetLocalEuler({52, 38, 0});
    changer.directionalLight->node.Add<Orvik::DeveloperUtilities::PerfomanceDirectionalLight>();
    AddPostProcessing(node);
    // The plain stands for water or snow, depending on the material in the level's settings.
    changer.waterMeshRenderer = AddPlain(node);
    // One entry per level and in the same order, even where levels share a look, so a level's
    // index finds its settings.
    for (const Level& level : levels) changer.levelsVisualSettings.push_back(SettingsOf(level));
}

}  // namespace content
