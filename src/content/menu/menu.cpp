/*
 * Puts together the menu canvas and connects its parts to MenuUI. The order of creation is the
 * order of drawing: the level HUD lies under the win and lose screens, while the settings and the
 * coin counter lie above them. The confetti hangs from a node that follows the main camera,
 * outside the canvas, and is handed to the win screen as its effects.
 */
#include "content/menu/menu.h"

#include "content/menu/end_screens.h"
#include "content/menu/hud.h"
#include "content/menu/settings.h"
#include "content/mesh_builder.h"
#include "content/widgets.h"
#include "engine/render/particle_system.h"
#include "ui/effects/decorations.h"
#include "ui/menu_ui.h"

using namespace engine;
using namespace content::palette;

namespace content {
namespace {

// Thrown up from a bottom corner of the view. `side` is -1 or 1.
ParticleSystem& AddConfetti(Node& atCamera, float side) {
    auto& confetti = atCamera.AddChild("Confetti", {side * 2.5f, -4, 10}).Add<ParticleSystem>();
    confetti.mesh = SharedMesh("Confetti", [](MeshBuilder& mesh) {
        mesh.Box(kZero, {1, 0.6f, 0.05f}, palette::kWhite);
    });
    confetti.materials = {MakeMaterial(Shader::Flat)};
    confetti.colors = {kRed, kGold, kGreen, kBlue, kPink, palette::kWhite};
    // Keeps the confetti still when its node appears, as it has to wait for the win screen.
    confetti.playOnEnable = false;
    confetti.burst = 90;
    // The sideways part is opposite to `side`, so the bursts from both corners lean in towards the
    // middle.
    confetti.direction = Normalized({-side * 0.3f, 1, 0});
    confetti.spread = 22;
    confetti.speed = {8, 26};
    confetti.drag = 2.2f;
    confetti.acceleration = {0, -0.9f, -1.3f};  // down the screen of a camera that looks down along z
    confetti.spin = 300;
    confetti.size = {0.16f, 0.28f};
    confetti.lifetime = {2.5f, 4};
    // Pieces keep their full size for the first 80 percent of their life and then shrink to
    // nothing instead of vanishing abruptly.
    confetti.sizeOverLife = {{0.8f, 1}, {1, 0}};
    return confetti;
}

}  // namespace

MenuUI& AddMenu(Node& parent, int levelsCount) {
    Node& canvas = AddScreenCanvas(parent, "Menu", CanvasOrder::Menu).node;
    auto& menu = canvas.Add<MenuUI>();

    Node& underScreens = AddSafeArea(canvas, "Level HUD");
    menu.levelUI = AddLevelLabel(underScreens);
    AddProgressStrip(underScreens, levelsCount);

    menu.winUI = AddRewardWinScreen(canvas);
    menu.loseUI = AddLoseScreen(canvas);

    Node& overScreens = AddSafeArea(canvas, "Lasting HUD");
    menu.settingsUI = AddSettings(overScreens);
    AddCoinCounter(overScreens);

    Node& atCamera = parent.AddChild("Menu effects").Add<MainCameraFollower>().node;
    // Needs the win screen, so it comes after `winUI` is set. Both emitters share one mesh by its
    // name.
    menu.winUI->effects = {AddConfetti(atCamera, -1), AddConfetti(atCamera, 1)};
    return menu;
}

}  // namespace content
