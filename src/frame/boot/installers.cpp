/*
 * Tells the container what the game is made of, in three groups: the whole run, the boot and one
 * level. Objects that already exist are bound as instances from the installers' refs, and the rest
 * are bound by type. The groups build on one another, as the loaders and states of the later two
 * ask for things bound in the first.
 */
#include "frame/boot/installers.h"

#include "devtools/panel/developer_panel.h"
#include "devtools/performance/perfomance_tester.h"
#include "devtools/qa/qa_console.h"
#include "frame/boot/application_states.h"
#include "frame/boot/gameplay_states.h"
#include "frame/boot/loaders.h"
#include "frame/data/data_controllers.h"
#include "frame/fader/scene_fader_controller.h"
#include "frame/input/input_system.h"
#include "frame/input/swipe_system.h"
#include "frame/save/save_load_system_binary_file.h"
#include "frame/scenes/scene_loader.h"
#include "gameplay/train/train_movement_controller.h"
#include "gameplay/train/train_stats_controller.h"
#include "ui/effects/coins_animator.h"
#include "ui/menu_ui.h"

using namespace engine;
using namespace Orvik::StateMachine;

namespace Installers {

// Each ref is dereferenced here, so all of them must be set before the call.
void ApplicationInstaller::InstallBindings(Container& container) {
    container.Bind<ApplicationStatesFactory>();
    container.Bind<ApplicationStateMachine>();
    container.BindInstance(*_qaConsole);
    container.BindInstance(*_menuUI).Eager();
    container.BindInstance(*_inputSystem);
    container.BindInstance(*_swipeSystem);
    container.BindInstance(*_developerPanel);
    container.BindInstance(*_coinsAnimator);
    container.BindInstance(*_perfomanceTester);
    container.BindInstance(*sceneFaderController);
    // Users ask for the interface, so this line alone decides how the records are stored.
    container.Bind<SaveLoadSystem::ISaveLoadSystem, SaveLoadSystem::SaveLoadSystemBinaryFIle>().Eager();
    container.Bind<GameResourcesController>().Eager();
    container.Bind<GameProgressController>().Eager();
    container.Bind<GameTilesController>().Eager();
    container.Bind<GameBuildingsController>().Eager();
    container.Bind<GameUpgradesController>().Eager();
    container.Bind<SceneLoader>().Eager();
}

void BootInstaller::InstallBindings(Container& container) {
    // The loader's constructor takes the application's machine, the save system, the data
    // controllers and the menu. None of them is bound here, so this container has to reach the
    // application's bindings.
    container.Bind<BootLoader>().Eager();
}

// WinGameState also needs the menu and the progress controller, which come from the application's
// bindings.
void GameplayInstaller::InstallBindings(Container& container) {
    container.Bind<GameplayStatesFactory>();
    container.Bind<GameplayStateMachine>();
    container.Bind<GameplayLoader>().Eager();
    container.BindInstance(*_trainMovementController);
    container.BindInstance(*_trainStatsController);
}

}  // namespace Installers
