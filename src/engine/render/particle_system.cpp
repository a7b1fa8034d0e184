/*
 * Draws particles without stepping them: each stores only its birth, origin, rotation and seed,
 * and Draw works out the rest from its age. LateUpdate emits what is due and drops particles older
 * than the longest lifetime. Play and Stop pass through the node's children, and disabling clears
 * everything.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/render/draw_list.h"
#include "engine/time/time.h"

namespace engine {
namespace {

struct ParticleSeeds {
    RandomSource source;
};

Vec3 InCube(RandomSource& random) {
    // Braces evaluate from left to right, so a seed gives the same vector each time.
    return {random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
}

Vec3 InCone(RandomSource& random, Vec3 axis, float degrees) {
    // Choosing the height evenly, not the angle, spreads directions evenly over the cone's cap. At
    // 0 degrees it is 1, the axis itself.
    const float along = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    const float around = random.Range(0.0f, 2 * kPi);
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    return LookRotation(axis) * Vec3(across * std::cos(around), across * std::sin(around), along);
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : node.GetAllInChildren<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::Stop() {
    // Ends only the emission; living particles play out.
    for (ParticleSystem* system : node.GetAllInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Draw(DrawList& list) const {
    if (!mesh || materials.empty()) return;
    for (const Particle& particle : _particles) {
        // Restarts the same sequence in every frame. The order of the random calls below is
        // therefore part of a particle's look: one more in between changes all that follow.
        RandomSource random(particle.seed);
        const auto age = static_cast<float>(Time::Now() - particle.birth);
        const float life = age / random.Range(lifetime.x, lifetime.y);
        if (life >= 1) continue;

        const Vec3 offset = InCube(random) * area;
        const Vec3 heading = InCone(random, direction, spread);
        const Vec3 velocity = heading * random.Range(speed.x, speed.y);
        // The distance factor under exponential slowing: drag 2 at age 1 gives 0.43 instead of 1.
        // Zero drag needs its own case, as it would divide by zero.
        const float flown = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
        const Vec3 position = particle.origin + particle.rotation * (offset + velocity * flown) +
                              acceleration * (age * age / 2);
        // The cube reaches 0.5, so doubling gives turns of up to `spin` per second each way. The
        // added 1 gives a tilt from birth.
        const Quat tumble = FromEuler(InCube(random) * (2 * spin * (age + 1)));
        const float scale = random.Range(size.x, size.y) * sizeOverLife.Evaluate(life);
        const Mat4 world = PoseMatrix(position, tumble, Vec3(scale));
        if (!list.IsVisible(mesh->bounds, world)) continue;

        Color& color = list.Add(*mesh, 0, *materials.front(), world).color;
        color *= colors[random.Next() % colors.size()];
        color.a *= alphaOverLife.Evaluate(life);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _particles.clear();
    _emitting = false;
    _playedInFrame = -1;
}

void ParticleSystem::LateUpdate() {
    // Catches up on every due time with its own birth, so spacing doesn't depend on the frame
    // rate: at rate 10, a 0.25 second gap can yield three.
    for (; _emitting && _nextEmission <= Time::Now(); _nextEmission += 1 / rate) Emit(_nextEmission);
    while (!_particles.empty() && Time::Now() - _particles.front().birth > lifetime.y) _particles.pop_front();
    // A negative frame means not played since it was enabled; such a system is kept.
    if (destroyWhenFinished && _playedInFrame >= 0 && IsStopped()) node.Destroy();
}

void ParticleSystem::PlayAlone() {
    if (!IsActiveAndEnabled()) return;
    if (!_emitting) _nextEmission = Time::Now();
    _emitting = rate > 0;
    // Several plays in one frame, such as on enabling and then by Play, give one burst.
    if (std::exchange(_playedInFrame, Time::Frame()) == Time::Frame()) return;
    for (int i = 0; i < burst; ++i) Emit(Time::Now());
}

void ParticleSystem::Emit(double birth) {
    _particles.push_back({birth, node.Position(), node.Rotation(), RunState<ParticleSeeds>().source.Next()});
}

}  // namespace engine
