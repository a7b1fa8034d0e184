/*
 * Brings up the two state machines. BootLoader waits in a coroutine, reads the saves, initializes
 * the controllers and enters start-up; GameplayLoader fills the level's machine and enters its
 * first state.
 */
#pragma once

#include "engine/injection/container.h"
#include "engine/time/routine.h"

class GameBuildingsController;
class GameProgressController;
class GameResourcesController;
class GameTilesController;
class GameUpgradesController;
class MenuUI;

namespace Orvik::StateMachine {
class ApplicationStateMachine;
class GameplayStateMachine;
}  // namespace Orvik::StateMachine

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

// Starts the game once the publisher's kit is ready. A step that fails ends the program.
class BootLoader : public engine::Object, public engine::IInitializable {
public:
    BootLoader(Orvik::StateMachine::ApplicationStateMachine& applicationStateMachine,
               GameProgressController& progress, SaveLoadSystem::ISaveLoadSystem& saveLoadSystem,
               GameResourcesController& resources, GameTilesController& tiles,
               GameBuildingsController& buildings, GameUpgradesController& upgrades, MenuUI& menuUI);

    void Initialize() override;

private:
    // Polls the kit every 0.01 seconds, and no save is read before it is ready. An exception out
    // of Boot is caught here and passed to Abort with its message.
    engine::Routine BootWhenKitIsReady();
    // The order counts: saves first, then the controllers that copy from them, and the first state
    // last, as it needs the level number.
    void Boot();
    // Corrects the records themselves, so it must run before the controllers copy them. A set flag
    // with 0 tiles is cleared, and the saved buildings are emptied.
    void MatchTilesToProgress();

    Orvik::StateMachine::ApplicationStateMachine& _applicationStateMachine;
    GameProgressController& _progressController;
    GameTilesController& _tilesController;
    GameBuildingsController& _gameBuildingsController;
    GameUpgradesController& _gameUpgradesController;
    GameResourcesController& _resourcesController;
    SaveLoadSystem::ISaveLoadSystem& _sls;
    MenuUI& _menuUI;
};

// Starts a level's state machine.
class GameplayLoader : public engine::IInitializable {
public:
    void Construct(Orvik::StateMachine::GameplayStateMachine& gameplayStateMachine);

    void Initialize() override;

private:
    engine::Ref<Orvik::StateMachine::GameplayStateMachine> _gameplayStateMachine;
};
