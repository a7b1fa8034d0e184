#pragma once

#include "engine/render/particle_system.h"

namespace Game::Entity::Zone {

// A bank of fog that a scene can switch on and off.
class ZoneFog : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> _fogParticle;

    void Activate() { _fogParticle->node.SetActive(true); }
    void Deactivate() { _fogParticle->node.SetActive(false); }

private:
    void OnValidate() override { _fogParticle = node.Get<engine::ParticleSystem>(); }
};

}  // namespace Game::Entity::Zone
