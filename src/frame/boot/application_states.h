/*
 * Declares the states of the whole run, the machine that switches them and the factory that builds
 * them from the container. Initialize has to fill the machine before a state is entered. From then
 * on the states lead to one another, through the progress controller or the machine itself.
 */
#pragma once

#include "engine/time/routine.h"
#include "frame/states/state_machine.h"

class GameProgressController;
class SceneLoader;

// The run: start-up, and then loading and playing by turns.
namespace Orvik::StateMachine {

class ApplicationStatesFactory {
public:
    explicit ApplicationStatesFactory(engine::Container& container) : _container(container) {}

    States CreateStates();

private:
    engine::Container& _container;
};

class ApplicationStateMachine : public StateMachine {
public:
    explicit ApplicationStateMachine(ApplicationStatesFactory& factory)
        : _applicationStatesFactory(factory) {}

    // LoadingSceneApplicationState holds a reference to this machine, so the states can be made
    // only once the machine exists.
    void Initialize() override { _states = _applicationStatesFactory.CreateStates(); }

private:
    ApplicationStatesFactory& _applicationStatesFactory;
};

class StartupApplicationState : public IState {
public:
    explicit StartupApplicationState(GameProgressController& progress) : _progressController(progress) {}

    void Enter() override;

private:
    GameProgressController& _progressController;
};

// Lasts until the scene has loaded and the cover has begun to lift. A failed load ends the program.
class LoadingSceneApplicationState : public IPayloadState<int> {
public:
    LoadingSceneApplicationState(ApplicationStateMachine& machine, SceneLoader& sceneLoader)
        : _applicationStateMachine(machine), _sceneLoader(sceneLoader) {}

    void Enter(int sceneIndex) override;

private:
    // Takes the index by value, so that it outlives the call to Enter while the coroutine is
    // suspended.
    engine::Routine Load(int sceneIndex);

    ApplicationStateMachine& _applicationStateMachine;
    SceneLoader& _sceneLoader;
};

class GameApplicationState : public IState {
public:
    void Construct(GameProgressController& progress);

    void Enter() override;

private:
    // Not set until Construct has run, which must therefore come before Enter.
    engine::Ref<GameProgressController> _gameProgressController;
};

}  // namespace Orvik::StateMachine
