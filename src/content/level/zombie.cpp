/*
 * Builds a zombie from a few meshes and animates it in code, without a skeleton. Clips hold
 * functions that turn a phase into angles, and Limbs applies these angles to the body, arms and
 * legs. The attack clip also triggers the zombie's hit particles part of the way through. The
 * finished zombie is returned with its navigation, animation, trigger and trail switched off, so
 * whoever wakes it has to enable them.
 */
#include "gameplay/objects/zombie.h"

#include "content/level/effects.h"
#include "content/level/layers.h"
#include "content/level/looks.h"
#include "content/level/resources.h"
#include "content/mesh_builder.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/core/run_state.h"

using namespace engine;

namespace content {
namespace {

struct Limbs {
    Node& body;
    Node& arms;
    Node& leftLeg;
    Node& rightLeg;

    // In degrees.
    void Pose(float sway, float armSwing, float stride) const {
        body.SetLocalEuler({0, 0, sway});
        arms.SetLocalEuler({armSwing, 0, 0});
        leftLeg.SetLocalEuler({stride, 0, 0});
        rightLeg.SetLocalEuler({-stride, 0, 0});
    }
};

Limbs AddLimbs(Node& node) {
    Node& body = AddMesh(node.AddChild("Body"), looks::ZombieBody()).node;
    const auto addLeg = [&](float side) -> Node& {
        return AddMesh(node.AddChild("Leg", looks::kZombieHip * Vec3(side, 1, 1)), looks::ZombieLeg()).node;
    };
    // The arms hang from the body and sway along with it, while the legs hang from the zombie's
    // node and keep still when the body sways.
    return {body, AddMesh(body.AddChild("Arms", looks::kZombieShoulders), looks::ZombieArms()).node,
            addLeg(-1), addLeg(1)};
}

// The clips copy `limbs`, which is just a set of references, so the caller's local may go out of
// scope. The nodes and the zombie themselves must outlive the clips.
std::vector<AnimationClip> Clips(Zombie& zombie, const Limbs& limbs) {
    // One full sine over a phase from 0 to 1. It is zero at both ends, so a repeated clip joins up
    // without a jump.
    const auto wave = [](float phase) { return std::sin(2 * kPi * phase); };
    // In the attack the arms go from -35 degrees to -90 at phase 0.25, then swing through to 20 at
    // phase 0.75. The hit at 0.7 falls just before the end of that swing, at about 17 degrees.
    return {
        {"Idle", 2, [=](float phase) { limbs.Pose(5 * wave(phase), 20, 0); }},
        {"CanWalk", 0.9f,
         [=](float phase) { limbs.Pose(8 * wave(phase), 8 * wave(phase), 30 * wave(phase)); }},
        {"CanAttack",
         1,
         [=](float phase) { limbs.Pose(0, -35 - 55 * wave(phase), 10); },
         {{0.7f, [&zombie] { zombie.PlayHitParticle(); }}}},
    };
}

TrailRenderer& AddTrail(Node& arms) {
    auto& trail = arms.AddChild("Trail", {0, 0, 0.6f}).Add<TrailRenderer>();
    trail.mesh = looks::Bit();
    trail.SetMaterial(MakeMaterial(Shader::Flat, palette::Faded(palette::kWhite, 0.6f)));
    trail.time = 0.15f;
    return trail;
}

}  // namespace

Zombie& AddZombie(Node& parent) {
    struct Effects {
        effects::Burst death = effects::Puff(palette::kGrass);
        effects::Burst hit = effects::Chips(ResourceType::Wood);
    };

    Node& node = parent.AddChild("Zombie");
    auto& zombie = node.Add<Zombie>();
    const Limbs limbs = AddLimbs(node);
    zombie.trailRenderer = AddTrail(limbs.arms);
    // The bursts are taken from RunState by their type instead of being made as parts of this
    // zombie's node.
    zombie._deathParticle = RunState<Effects>().death;
    zombie._hitParticle = RunState<Effects>().hit;
    auto& agent = node.Add<NavAgent>();
    agent.speed = 0.7f;
    agent.stoppingDistance = 0.95f;
    auto& animator = node.Add<Animator>();
    animator.clips = Clips(zombie, limbs);
    Collider& body = layers::AddSphere(node, 0.75f, layers::kTrigger, layers::kTrain);
    for (Component* asleep :
         std::initializer_list<Component*>{&agent, &animator, &body, zombie.trailRenderer.Get()}) {
        asleep->SetEnabled(false);
    }
    return zombie;
}

}  // namespace content
