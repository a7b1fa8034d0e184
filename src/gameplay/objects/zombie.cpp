/*
 * Runs a zombie from its release to its death. ZombieResource waits a moment, hands the zombie its
 * grid and detaches it from its parent. The zombie then builds its states, and Update passes
 * control to the current one, while Retarget refreshes the target that they read. A contact or
 * KillSelf ends it with a particle effect and an inactive node.
 */
#include "gameplay/objects/zombie.h"

#include "engine/animation/animator.h"
#include "engine/pool/pool.h"
#include "engine/render/particle_system.h"
#include "gameplay/map/flicker.h"
#include "gameplay/map/grid_controller.h"
#include "gameplay/map/grid_object.h"

using namespace engine;

namespace {

constexpr float kReleaseDelay = 0.1f;
constexpr float kRetargetInterval = 0.3f;
constexpr float kDeathLifetime = 0.2f;
constexpr float kHitLifetime = 2.5f;

Tween ScaleHeight(Node& fence, float height) {
    const Vec3 scale = fence.LocalScale();
    return tween::Scale(fence, {scale.x, height, scale.z}, 0.1f);
}

}  // namespace

void Zombie::InitializeStateMachine(GridController& grid) {
    navigationAgent->SetEnabled(true);
    animator->SetEnabled(true);
    _collider->SetEnabled(true);
    gridController = grid;
    StateMachine = std::make_unique<::StateMachine>();
    IdleState = std::make_unique<::IdleState>(*StateMachine, *this);
    WalkState = std::make_unique<::WalkState>(*StateMachine, *this);
    AttackState = std::make_unique<::AttackState>(*StateMachine, *this);
    // Comes last: entering the idle state starts Retarget, which needs gridController, and later
    // transitions need the other states to exist.
    StateMachine->Initialize(*IdleState);
}

void Zombie::FindClosestCell() {
    StartRoutine(Retarget());
}

void Zombie::KillSelf() {
    Pool::SpawnFor(kDeathLifetime, _deathParticle, {node.Position(), kNoRotation});
    node.SetActive(false);
}

void Zombie::PlayHitParticle() {
    Pool::SpawnFor(kHitLifetime, _hitParticle, {node.Position() + 2.0f * (node.Forward() + node.Up())})
        .Play();
    if (!target || !target->RoadPrefab || !target->RoadPrefab->fence) return;
    Flicker& fence = *target->RoadPrefab->fence;
    // An earlier blow may still be squashing the fence, so its tweens go before the new dip to 0.6
    // and back to 1.
    tween::Kill(fence.node);
    fence.Flick();
    ScaleHeight(fence.node, 0.6f).OnComplete(&fence, [&fence] { ScaleHeight(fence.node, 1); });
}

void Zombie::Awake() {
    navigationAgent = node.Get<NavAgent>();
    animator = node.Get<Animator>();
    _collider = node.Get<Collider>();
}

void Zombie::Update() {
    // There is no machine until ZombieResource releases the zombie, so until then an update does
    // nothing.
    if (StateMachine) StateMachine->UpdateState();
}

void Zombie::OnTriggerEnter(Collider& /*other*/) {
    _deathParticle.Instantiate({node.Position(), kNoRotation}).destroyWhenFinished = true;
    node.SetActive(false);
}

Routine Zombie::Retarget() {
    for (;;) {
        target = GridController::Nearest(gridController->MainRoad(), node.Position());
        co_await RealSeconds(kRetargetInterval);
    }
}

void ZombieResource::Start() {
    resourcesCollider->DisableObstacle();
    StartRoutine(ReleaseZombie());
}

Routine ZombieResource::ReleaseZombie() {
    co_await RealSeconds(kReleaseDelay);
    _zombie->InitializeStateMachine(*cellObject->grid);
    _zombie->node.SetParent(nullptr);
}
