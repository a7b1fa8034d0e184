/*
 * Records the order of calls made by a state change: both states append to one Trace from the
 * container, so its text shows that the current state is left before the next is entered.
 */
#include "frame/states/state_machine.h"

#include <gtest/gtest.h>

#include <string>

using namespace Orvik::StateMachine;

namespace {

struct Trace {
    std::string text;
};

struct Idle : IState {
    explicit Idle(Trace& shared) : trace(shared) {}
    void Enter() override { trace.text += "+idle "; }
    void Exit() override { trace.text += "-idle "; }
    Trace& trace;
};

struct Busy : IPayloadState<int> {
    explicit Busy(Trace& shared) : trace(shared) {}
    void Enter(int data) override { trace.text += "+busy" + std::to_string(data); }
    Trace& trace;
};

struct Machine : StateMachine {
    explicit Machine(engine::Container& container) { _states = MakeStates<Idle, Busy>(container); }
};

TEST(StateMachine, ExitsTheCurrentStateBeforeEnteringAnyState) {
    engine::Container container;
    container.Bind<Trace>();
    Machine machine(container);
    machine.Enter<Idle>();
    machine.Enter<Idle>();
    machine.Enter<Busy>(7);
    // Entering Idle twice is a full exit and entry, not a no-op, and the payload 7 reaches Busy.
    EXPECT_EQ(container.Resolve<Trace>().text, "+idle -idle +idle -idle +busy7");
}

}  // namespace
