#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/injection/container.h"

namespace Orvik::StateMachine {

class IExitableState : public engine::Object {
public:
    virtual void Exit() {}
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadState : public IExitableState {
public:
    virtual void Enter(TPayload data) = 0;
};

using States = std::map<std::type_index, std::unique_ptr<IExitableState>>;

// One injected instance of each state, made in the order listed.
template <class... TState>
States MakeStates(engine::Container& container) {
    States states;
    (states.emplace(typeid(TState), container.Create<TState>()), ...);
    return states;
}

// Holds one instance of each of its states. Entering the current state exits it and enters it again.
class StateMachine : public engine::Object {
public:
    // Builds the states: call it once, before the first Enter.
    virtual void Initialize() {}

    template <std::derived_from<IState> TState>
    void Enter() {
        ChangeState<TState>().Enter();
    }

    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        static_assert(std::derived_from<TState, IPayloadState<TPayload>>);
        ChangeState<TState>().Enter(std::move(payload));
    }

    template <class TState>
    bool IsIn() const {
        return dynamic_cast<const TState*>(_currentState) != nullptr;
    }

protected:
    StateMachine() = default;

    States _states;

private:
    template <class TState>
    TState& ChangeState() {
        if (_currentState) _currentState->Exit();
        TState& state = GetState<TState>();
        _currentState = &state;
        return state;
    }

    // Throws for a state that this machine doesn't have.
    template <class TState>
    TState& GetState() const {
        return dynamic_cast<TState&>(*_states.at(typeid(TState)));
    }

    IExitableState* _currentState = nullptr;
};

}  // namespace Orvik::StateMachine
