#pragma once

#include <string>

#include "engine/navigation/navigation.h"
#include "gameplay/fwd.h"

// A zombie's own small state machine; the application's is another.

class IState {
public:
    virtual ~IState() = default;

    virtual std::string StateName() const = 0;
    virtual void EnterLogic() {}
    virtual void UpdateLogic() {}
    virtual void ExitLogic() {}
};

class StateMachine {
public:
    IState* CurrentState() const { return _currentState; }
    void SetCurrentState(IState* state) { _currentState = state; }

    void Initialize(IState& startingState);
    void TransitionTo(IState& nextState);
    void UpdateState();

private:
    IState* _currentState = nullptr;
};

// The zombie owns its machine and its states.
class ZombieState : public IState {
public:
    ZombieState(StateMachine& stateMachine, Zombie& zombie) : _stateMachine(stateMachine), _zombie(zombie) {}

protected:
    StateMachine& _stateMachine;
    Zombie& _zombie;
};

// Waits until there is a way to the road.
class IdleState : public ZombieState {
public:
    using ZombieState::ZombieState;

    std::string StateName() const override { return "IdleState"; }
    void EnterLogic() override;
    void UpdateLogic() override;

private:
    engine::NavPath _path;
};

class WalkState : public ZombieState {
public:
    using ZombieState::ZombieState;

    std::string StateName() const override { return "WalkState"; }
    void EnterLogic() override;
    void UpdateLogic() override;
};

// Beats on the fence for as long as there is a road.
class AttackState : public ZombieState {
public:
    using ZombieState::ZombieState;

    std::string StateName() const override { return "AttackState"; }
    void EnterLogic() override;
    void UpdateLogic() override;
};
