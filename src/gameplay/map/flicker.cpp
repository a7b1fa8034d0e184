#include "gameplay/map/flicker.h"

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "frame/helpers/extensions.h"

using namespace engine;

namespace {

constexpr float kSlowFadeTime = 0.5f;

}  // namespace

void Flicker::Flick() {
    SetupFlickMaterials();
    // The callbacks keep the copy alive: an earlier flash may take it off the renderer.
    for (const MaterialPtr& copy : allFlickMaterials) {
        tween::Fade(*copy, maxFlickMaterialAlpha, _flickDuration).OnComplete(this, [this, copy] {
            tween::Fade(*copy, 0, _flickDuration).OnComplete(this, [this, copy] { RemoveFlickMaterials(); });
        });
    }
}

void Flicker::FlickMax() {
    SetupFlickMaterials();
    for (const MaterialPtr& copy : allFlickMaterials)
        tween::Fade(*copy, maxFlickMaterialAlpha, kSlowFadeTime);
}

void Flicker::FlickMin() {
    // It takes off its own copy and not the last one, which a FlickMax may have added since and wants kept.
    for (const MaterialPtr& copy : allFlickMaterials) {
        tween::Fade(*copy, 0, kSlowFadeTime).OnComplete(this, [this, copy] {
            std::erase(GetRenderer().materials, copy);
        });
    }
}

void Flicker::SetupFlickMaterials() {
    if (!flickMaterial) return;
    maxFlickMaterialAlpha = flickMaterial->color.a;
    const auto copy = std::make_shared<Material>(*flickMaterial);
    copy->color = Extensions::WithAlpha(copy->color, 0);
    GetRenderer().materials.push_back(copy);
    allFlickMaterials = {copy};
}

void Flicker::RemoveFlickMaterials() {
    if (flickMaterial) GetRenderer().materials.pop_back();
}

Renderer& Flicker::GetRenderer() {
    if (!_renderer) _renderer = node.Get<Renderer>();
    return *_renderer;
}
