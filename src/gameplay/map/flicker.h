#pragma once

#include <vector>

#include "engine/scene/component.h"

// Flashes the renderer on its node, by drawing it once more with a fading copy of a material.
class Flicker : public engine::Component {
public:
    engine::MaterialPtr flickMaterial;  // its alpha is the flash's peak; without it nothing happens
    float _flickDuration = 0.05f;       // up, and as long again down

    void Flick();
    // Fades the flash in and leaves it on, until FlickMin.
    void FlickMax();
    void FlickMin();

private:
    void SetupFlickMaterials();
    void RemoveFlickMaterials();
    engine::Renderer& GetRenderer();

    std::vector<engine::MaterialPtr> allFlickMaterials;  // the latest copy
    float maxFlickMaterialAlpha = 0;
    engine::Ref<engine::Renderer> _renderer;
};
