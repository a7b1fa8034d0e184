/*
 * Puts the Application together from a list of levels or of ready scenes. MakeGame wraps each
 * level in a scene and passes the list to MakeGameOfScenes, which places the boot scene first,
 * appends the levels and adds the publisher's kit. BuildPersistent creates what outlives a scene
 * change and records it in the installer.
 */
#include "content/game.h"

#include "build_settings.h"
#include "content/covers/covers.h"
#include "content/devtools/developer_tools.h"
#include "content/kit_resources.h"
#include "content/level/level_scene.h"
#include "content/menu/menu.h"
#include "content/widgets.h"
#include "devtools/qa/hideable_content.h"
#include "frame/boot/installers.h"
#include "frame/fader/scene_fader_controller.h"
#include "frame/input/input_system.h"
#include "frame/input/swipe_system.h"
#include "services/analytics/attribution_helper.h"
#include "ui/effects/coins_animator.h"
#include "ui/menu_ui.h"
#include "ui/settings/settings_ui.h"

using namespace engine;

namespace content {
namespace {

void BuildPersistent(Node& root, int levelsCount) {
    auto& installer = root.Add<Installers::ApplicationInstaller>();

    Node& surface =
        AddBlocker(AddScreenCanvas(root, "Input", CanvasOrder::InputSurface).node, "Surface").node;
    installer._inputSystem = surface.Add<InputSystem>();
    installer._swipeSystem = surface.Add<SwipeSystem>();

    // The menu must exist before the developer opener further down, which hangs from its settings,
    // and before the coin animator is looked up among its children.
    MenuUI& menu = AddMenu(root, levelsCount);
    installer._menuUI = menu;
    installer._coinsAnimator = menu.node.GetInChildren<CoinsAnimator>();

    installer.sceneFaderController = AddCover(root, Cover::Cloud);

    AddDeveloperTools(root, installer);
    AddDeveloperOpener(*menu.settingsUI);
    menu.node.Add<Orvik::DeveloperUtilities::QAHideCanvasContent>();
    AddAdaptiveQuality(root);
}

void BuildBootScene(Node& root) {
    root.Add<Installers::BootInstaller>();
    root.AddChild("Attribution").Add<AttributionHelper>();
}

}  // namespace

Application MakeGame(const std::vector<Level>& levels) {
    std::vector<SceneDescription> scenes;
    for (const Level& level : levels)
        scenes.push_back({level.name, [level](Node& root) { BuildLevel(root, level); }});
    Application game = MakeGameOfScenes(scenes);
    // The earlier builder is copied into the capture before the assignment replaces it; calling
    // game.buildPersistent from inside would call this function again without end. The levels are
    // copied too, since it runs after MakeGame has returned.
    game.buildPersistent = [levels, buildRest = game.buildPersistent](Node& root) {
        buildRest(root);
        BuildSurroundings(root, levels);
    };
    return game;
}

Application MakeGameOfScenes(const std::vector<SceneDescription>& levelScenes) {
    // A game without levels ends at boot, but its strip is built first and needs a marker.
    const int levelsCount = std::max(1, static_cast<int>(levelScenes.size()));
    Application game{.version = build_settings::kVersion,
                     .buildPersistent = [levelsCount](Node& root) { BuildPersistent(root, levelsCount); }};
    // Boot takes index 0, so the first level has index 1.
    game.scenes.push_back({"Boot", BuildBootScene});
    game.scenes.insert(game.scenes.end(), levelScenes.begin(), levelScenes.end());
    AddPublisherKit(game);
    return game;
}

}  // namespace content
