/*
 * Puts a whole level together under one node. BuildLevel first adds the controllers with their
 * fields still unset and gathers them in a Wiring; the set-up functions that follow fill those
 * fields in and link the controllers to each other. Since they all exist by then, a step may refer
 * to one that is set up later. Near the end the same set is handed to the SceneInitializer and to
 * the installer.
 */
#include "content/level/level_scene.h"

#include "content/level/map.h"
#include "content/level/wiring.h"
#include "content/menu/hud.h"
#include "content/widgets.h"
#include "devtools/qa/hideable_content.h"
#include "devtools/qa/scene_cheats_helper.h"
#include "engine/scene/step_smoothing.h"
#include "frame/boot/installers.h"
#include "gameplay/economy/scene_initializer.h"
#include "gameplay/economy/start_tutorial_controller.h"
#include "gameplay/economy/upgrades_controller.h"
#include "gameplay/economy/xp_controller.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/objects/drop_zone.h"
#include "gameplay/objects/generator_movement.h"
#include "gameplay/objects/heater.h"
#include "gameplay/train/item_stack.h"
#include "gameplay/train/train_movement.h"
#include "gameplay/train/train_movement_controller.h"
#include "gameplay/train/train_stats_controller.h"

using namespace engine;

namespace content {
namespace {

Wiring AddControllers(Node& root, const Level& level) {
    Node& train = root.AddChild("Train");
    Node& head = train.AddChild("Head");
    // SetUpCameras fetches this node as child 0 of the head, so nothing may be added to the head
    // before it. The stack hangs below it and so moves with it.
    Node& looks = head.AddChild("Looks").Add<StepSmoothing>().node;
    Node& economy = root.AddChild("Economy");
    return {.level = level,
            .grid = AddBareMap(root, level),
            .drive = train.Add<TrainMovementController>(),
            .stats = train.Add<TrainStatsController>(),
            .head = head.Add<TrainMovement>(),
            .stack = looks.AddChild("Stack").Add<ItemStack>(),
            .shop = economy.Add<UpgradesController>(),
            .xp = economy.Add<XPController>(),
            .tutorial = root.AddChild("Tutorial").Add<StartTutorialController>(),
            .heater = root.AddChild("Heater").Add<Heater>(),
            .generator = root.AddChild("Generator").Add<GeneratorMovement>(),
            .fuelPost = root.AddChild("Fuel post").Add<DropZone>()};
}

void SetUpCanvas(Node& root, const Wiring& wiring) {
    Canvas& canvas = AddScreenCanvas(root, "Level canvas", CanvasOrder::Level);
    wiring.grid._gameCanvas = canvas;
    canvas.node.Add<Orvik::DeveloperUtilities::QAHideCanvasContent>();
    // The blocker lies under the upgrade buttons, and under the menu's canvas with its restart button.
    wiring.tutorial._anticlicker =
        AddBlocker(canvas.node, "Click blocker", palette::Faded(palette::kNight, 0.45f)).node;
    wiring.tutorial._anticlicker->SetActive(false);
    // Being added after the blocker is what puts the buttons above it; the other way round, the
    // blocker would cover them.
    Node& screen = AddSafeArea(canvas.node, "Safe area");
    SetUpHud(screen, wiring);
    SetUpTutorial(screen, wiring);
}

void SetUpStart(SceneInitializer& start, const Wiring& wiring) {
    start._startTutorialController = wiring.tutorial;
    start._upgradesController = wiring.shop;
    start.gridController = wiring.grid;
    start.trainStatsController = wiring.stats;
    start._trainMovementController = wiring.drive;
    // The list starts with the head alone.
    start._trainMovements = {wiring.head};
    start.generatorMovement = wiring.generator;
    start._dropZone = wiring.fuelPost;
    start._heater = wiring.heater;
    start._xpController = wiring.xp;

    auto& installer = start.node.Add<Installers::GameplayInstaller>();
    installer._trainMovementController = wiring.drive;
    installer._trainStatsController = wiring.stats;
}

}  // namespace

void BuildLevel(Node& root, const Level& level) {
    // First in the scene, so that the level is whole by the time that anything else starts.
    auto& start = root.Add<SceneInitializer>();
    // This is a local, so nothing that is built may keep a reference to the Wiring itself;
    // components take its members instead.
    const Wiring wiring = AddControllers(root, level);
    SetUpMap(root, wiring);
    SetUpRoads(root, wiring);
    SetUpResources(root, wiring);
    SetUpTrain(wiring);
    SetUpCameras(root, wiring);
    SetUpHeater(wiring);
    // AddBuildings returns what it made, so this field of the initializer is filled here and not
    // in SetUpStart.
    start._buildings = AddBuildings(root, wiring);
    if (level.workbench) AddWorkbench(root, wiring);
    SetUpCanvas(root, wiring);
    SetUpStart(start, wiring);
    root.Add<Orvik::DeveloperUtilities::SceneCheatsHelper>();
}

}  // namespace content
