#pragma once

#include <memory>

#include "gameplay/objects/resource.h"
#include "gameplay/objects/zombie_states.h"

// Walks to the nearest cell of the road and beats on its fence, which does no harm. Any contact kills it.
class Zombie : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Template<engine::ParticleSystem> _deathParticle;
    engine::Template<engine::ParticleSystem> _hitParticle;

    // For its states.
    engine::Ref<engine::NavAgent> navigationAgent;
    engine::Ref<engine::Animator> animator;
    GridObject* target = nullptr;
    std::unique_ptr<::StateMachine> StateMachine;
    std::unique_ptr<::IdleState> IdleState;
    std::unique_ptr<::WalkState> WalkState;
    std::unique_ptr<::AttackState> AttackState;

    void InitializeStateMachine(GridController& grid);
    // From now on, keeps choosing the nearest cell of the road as its target.
    void FindClosestCell();
    void KillSelf();
    // The moment of a blow; the attack animation calls it.
    void PlayHitParticle();

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine Retarget();

    engine::Ref<GridController> gridController;
    engine::Ref<engine::Collider> _collider;
};

// The place that a zombie sets out from. Blades do nothing to it, so with stages it is never used up.
class ZombieResource : public Resource {
public:
    engine::Ref<Zombie> _zombie;

    void TakeHit() override {}

private:
    void Start() override;
    engine::Routine ReleaseZombie();
};
