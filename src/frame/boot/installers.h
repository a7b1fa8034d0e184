/*
 * Declares the installers for the run, the boot and a level. Two of them carry refs to existing
 * objects, which have to be filled in from outside before InstallBindings passes them to the
 * container.
 */
#pragma once

#include "engine/injection/installer.h"

class CoinsAnimator;
class InputSystem;
class MenuUI;
class SceneFaderController;
class SwipeSystem;
class TrainMovementController;
class TrainStatsController;

namespace Orvik::DeveloperUtilities {
class DeveloperPanel;
class PerfomanceTester;
class QAConsole;
}  // namespace Orvik::DeveloperUtilities

namespace Installers {

// What lives for the whole run.
class ApplicationInstaller : public engine::Installer {
public:
    // A new ref here also needs its BindInstance line in InstallBindings, or the container won't
    // know the object.
    engine::Ref<MenuUI> _menuUI;
    engine::Ref<InputSystem> _inputSystem;
    engine::Ref<SwipeSystem> _swipeSystem;
    engine::Ref<SceneFaderController> sceneFaderController;
    engine::Ref<Orvik::DeveloperUtilities::DeveloperPanel> _developerPanel;
    engine::Ref<CoinsAnimator> _coinsAnimator;
    engine::Ref<Orvik::DeveloperUtilities::PerfomanceTester> _perfomanceTester;
    engine::Ref<Orvik::DeveloperUtilities::QAConsole> _qaConsole;

    void InstallBindings(engine::Container& container) override;
};

// Adds only the loader that starts the game; what that loader works with is bound by
// ApplicationInstaller.
class BootInstaller : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

// What lives as long as one level's scene.
class GameplayInstaller : public engine::Installer {
public:
    // Both belong to the level's scene and must be set before InstallBindings dereferences them.
    engine::Ref<TrainMovementController> _trainMovementController;
    engine::Ref<TrainStatsController> _trainStatsController;

    void InstallBindings(engine::Container& container) override;
};

}  // namespace Installers
