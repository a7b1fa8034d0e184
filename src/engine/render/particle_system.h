#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/tween/ease.h"

namespace engine {

// Throws copies of its mesh into the world. A particle's whole flight follows from its birth, so an effect
// costs next to nothing until it is drawn, and never uses up the game's randomness.
//
// Each Vec2 is a range from which every particle draws its own value.
class ParticleSystem : public Renderer {
public:
    bool playOnEnable = true;
    bool destroyWhenFinished = false;  // destroys the node once the last particle has gone
    int burst = 0;                     // particles at each Play
    float rate = 0;                    // particles a second until Stop

    Vec3 area{0};          // the size of the box round the node in which particles are born
    Vec3 direction = kUp;  // in the node's space
    float spread = 30;     // degrees from the direction, up to 180
    Vec2 lifetime{1};
    Vec2 speed{1};
    float drag = 0;  // a second
    Vec3 acceleration{0};
    float spin = 0;  // the most degrees a second
    Vec2 size{0.2f};
    Curve sizeOverLife{{0, 1}, {1, 0, -3}};
    Curve alphaOverLife{{0, 1}};
    std::vector<Color> colors{kWhite};  // each particle takes one, times the material's

    // These also reach the systems below the node. Play does nothing while an earlier burst is less than a
    // frame old, so playing an effect that has just been enabled doesn't double it.
    void Play();
    // Ends the emission; the particles live on.
    void Stop();
    // Not emitting, and no particle is left.
    bool IsStopped() const { return !_emitting && _particles.empty(); }

    void Draw(DrawList& list) const override;

private:
    struct Particle {
        double birth;
        Vec3 origin;
        Quat rotation;
        std::uint64_t seed;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void PlayAlone();
    void Emit(double birth);

    std::deque<Particle> _particles;
    double _nextEmission = 0;
    std::int64_t _playedInFrame = -1;
    bool _emitting = false;
};

}  // namespace engine
