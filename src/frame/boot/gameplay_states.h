/*
 * Declares the states of a level, with a machine and a factory that work as their application
 * counterparts do. The machine gets its states in Initialize, which must come before the first
 * Enter. The outcome states hold no result of their own and only pass it on to the menu and
 * analytics.
 */
#pragma once

#include "frame/states/state_machine.h"

class GameProgressController;
class MenuUI;

// One level. Only the QA console enters the win and lose states: the grid shows the win screen by itself.
namespace Orvik::StateMachine {

class GameplayStatesFactory {
public:
    explicit GameplayStatesFactory(engine::Container& container) : _container(container) {}

    States CreateStates();

private:
    engine::Container& _container;
};

class GameplayStateMachine : public StateMachine {
public:
    explicit GameplayStateMachine(GameplayStatesFactory& factory) : _gameplayStatesFactory(factory) {}

    void Initialize() override { _states = _gameplayStatesFactory.CreateStates(); }

private:
    GameplayStatesFactory& _gameplayStatesFactory;
};

class GameState : public IState {
public:
    // GameplayLoader enters this state right after filling the machine; nothing is left to do on
    // entry.
    void Enter() override {}
};

class WinGameState : public IState {
public:
    explicit WinGameState(MenuUI& menuUI) : _menuUI(menuUI) {}
    void Construct(GameProgressController& progress);

    void Enter() override;

private:
    MenuUI& _menuUI;
    // Comes through Construct rather than the constructor, so it is unset until then.
    engine::Ref<GameProgressController> _gameProgressController;
};

class LoseGameState : public IState {
public:
    explicit LoseGameState(MenuUI& menuUI) : _menuUI(menuUI) {}

    void Enter() override;

private:
    MenuUI& _menuUI;
};

}  // namespace Orvik::StateMachine
