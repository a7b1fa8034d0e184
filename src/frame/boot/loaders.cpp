#include "frame/boot/loaders.h"

#include "engine/application.h"
#include "frame/boot/application_states.h"
#include "frame/boot/gameplay_states.h"
#include "frame/data/data_controllers.h"
#include "services/analytics/analytics_helper.h"
#include "services/kit/vantrel_manager.h"
#include "ui/menu_ui.h"

using namespace engine;
using namespace Orvik::StateMachine;

BootLoader::BootLoader(ApplicationStateMachine& applicationStateMachine, GameProgressController& progress,
                       SaveLoadSystem::ISaveLoadSystem& saveLoadSystem, GameResourcesController& resources,
                       GameTilesController& tiles, GameBuildingsController& buildings,
                       GameUpgradesController& upgrades, MenuUI& menuUI)
    : _applicationStateMachine(applicationStateMachine),
      _progressController(progress),
      _tilesController(tiles),
      _gameBuildingsController(buildings),
      _gameUpgradesController(upgrades),
      _resourcesController(resources),
      _sls(saveLoadSystem),
      _menuUI(menuUI) {}

void BootLoader::Initialize() {
    StartTask(*this, BootWhenKitIsReady());
}

Routine BootLoader::BootWhenKitIsReady() {
    constexpr float kPollInterval = 0.01f;
    while (!VantrelSpace::VantrelManager::State().initialized) co_await Seconds(kPollInterval);
    try {
        Boot();
    } catch (const std::exception& error) {
        Abort(std::string("The game can't start: ") + error.what());
    }
}

void BootLoader::Boot() {
    _sls.Initialize();
    MatchTilesToProgress();
    _tilesController.Initialize();
    _gameBuildingsController.Initialize();
    _gameUpgradesController.Initialize();
    _resourcesController.Initialize();
    _progressController.Initialize();
    _applicationStateMachine.Initialize();
    _menuUI.Initialize();
    _applicationStateMachine.Enter<StartupApplicationState>();
    AnalyticsHelper::Init();
}

// Saved tiles count only together with the flag that says this level has saved its map. One without the other
// is left by a kill between two writes or by a damaged file, and then the level starts from its own map.
void BootLoader::MatchTilesToProgress() {
    bool& generated = _sls.Data().Progress.LevelGeneratedFirstTime;
    auto& tiles = *_sls.TilesData().TilesData.tiles;
    if (!generated) tiles.Clear();
    // The buildings go with the land that was cleared for them.
    if (tiles.Count() == 0 && std::exchange(generated, false)) _sls.Data().BuildingsData.buildings->Clear();
}

void GameplayLoader::Construct(GameplayStateMachine& gameplayStateMachine) {
    _gameplayStateMachine = gameplayStateMachine;
}

void GameplayLoader::Initialize() {
    _gameplayStateMachine->Initialize();
    _gameplayStateMachine->Enter<GameState>();
}
