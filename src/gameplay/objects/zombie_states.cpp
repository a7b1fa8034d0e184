/*
 * Drives the zombie from waiting to walking to attacking. Each state acts through the zombie's
 * agent, animator and target, and asks the machine for the next state from its own UpdateLogic.
 */
#include "gameplay/objects/zombie_states.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/objects/zombie.h"

using namespace engine;

void StateMachine::Initialize(IState& startingState) {
    // The state becomes current before it is entered, so a transition made inside EnterLogic would
    // leave from the right one.
    _currentState = &startingState;
    startingState.EnterLogic();
}

void StateMachine::TransitionTo(IState& nextState) {
    _currentState->ExitLogic();
    Initialize(nextState);
}

void StateMachine::UpdateState() {
    if (_currentState) _currentState->UpdateLogic();
}

void IdleState::EnterLogic() {
    _zombie.FindClosestCell();
}

void IdleState::UpdateLogic() {
    const bool found = _zombie.navigationAgent->CalculatePath(_zombie.target->node.Position(), _path);
    // A partial path isn't enough: the zombie stays idle and asks again on the next update.
    if (found && _path.status == NavPath::Status::Complete) _stateMachine.TransitionTo(*_zombie.WalkState);
}

void WalkState::EnterLogic() {
    _zombie.animator->SetTrigger("CanWalk");
}

void WalkState::UpdateLogic() {
    constexpr float kAttackRange = 1;
    const Vec3 target = _zombie.target->node.Position();
    // Set on each update because Retarget may have changed the cell meanwhile.
    _zombie.navigationAgent->SetDestination(target);
    if (glm::distance(_zombie.node.Position(), target) <= kAttackRange) {
        _stateMachine.TransitionTo(*_zombie.AttackState);
    }
}

void AttackState::EnterLogic() {
    _zombie.animator->SetTrigger("CanAttack");
    _zombie.trailRenderer->SetEnabled(true);
}

void AttackState::UpdateLogic() {
    if (_zombie.target->type != GridObjectType::Road) _zombie.KillSelf();
}
