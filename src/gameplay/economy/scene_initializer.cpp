/*
 * Brings a level up when its scene starts, by one fixed sequence of Init calls in which the order
 * is part of the logic.
 */
#include "gameplay/economy/scene_initializer.h"

#include "gameplay/economy/start_tutorial_controller.h"
#include "gameplay/economy/upgrades_controller.h"
#include "gameplay/economy/xp_controller.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/objects/building.h"
#include "gameplay/objects/drop_zone.h"
#include "gameplay/objects/generator_movement.h"
#include "gameplay/objects/heater.h"
#include "gameplay/train/train_movement.h"
#include "gameplay/train/train_stats_controller.h"
#include "services/kit/vantrel.h"

void SceneInitializer::Start() {
    gridController->Init();
    for (const auto& part : _trainMovements) part->Init(*_trainMovementController, *trainStatsController);
    trainStatsController->Init();
    // Must come before the tutorial's Init, which at once raises either OnTutorialStageOneStart or
    // OnTutorialEnd. The panel subscribes to both here, and would otherwise miss the event that
    // sets its buttons.
    _upgradesController->Init(*trainStatsController);
    _startTutorialController->Init();
    for (const auto& building : _buildings) building->Init();
    _heater->Init();
    generatorMovement->Init(*_heater);
    _dropZone->Init(*_heater, *_trainMovementController);
    _xpController->Init();
    Vantrel::LogGameLoadTime();
    // The game may have been closed on the win screen.
    gridController->CheckForLevelComplete();
}
