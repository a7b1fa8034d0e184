/*
 * Applies a level's look once it has loaded and passes its object material on to the renderers
 * that wear it. The scene loader's event runs SetVisualSettings, which picks one entry, writes it
 * to the environment, light and water, and then raises OnSettingsApply. Both components subscribe
 * in Start and unsubscribe in OnDestroy, so their references must be set before Start.
 */
#include "gameplay/map/visual_settings.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "frame/scenes/scene_loader.h"

using namespace engine;

namespace {

void ApplyToEnvironment(const LevelVisualSettings& settings) {
    Environment& environment = GetEnvironment();
    if (settings.skyboxMaterial) environment.skybox = settings.skyboxMaterial;
    environment.shadowColor = settings.shadowColor;
    // Written before the early return, so that a level without fog turns off the fog of the one
    // before.
    environment.fog = settings.enableFog;
    if (!settings.enableFog) return;
    environment.fogColor = settings.fogColor;
    environment.fogDensity = settings.fogDensity;
    environment.fogStartDistance = settings.fogStartDistance;
    environment.fogEndDistance = settings.fogEndDistance;
}

}  // namespace

void VisualSettingChanger::Construct(SceneLoader& sceneLoader) {
    _sceneLoader = sceneLoader;
}

const LevelVisualSettings* VisualSettingChanger::GetSettings(int sceneId) const {
    const int count = static_cast<int>(levelsVisualSettings.size());
    if (count == 0) return nullptr;
    // With three entries, scenes 1, 3 and 4 give 0, 2 and 0. Scene 0 gives -1, as the remainder
    // keeps the sign, and so null. Under randomSettings each call draws afresh, so two calls may
    // differ.
    const int index = randomSettings ? Random().Range(0, count) : (sceneId - 1) % count;
    return index < 0 ? nullptr : levelsVisualSettings[static_cast<std::size_t>(index)].get();
}

void VisualSettingChanger::SetVisualSettings() {
    const LevelVisualSettings* settings = GetSettings(_sceneLoader->CurrentScene());
    if (!settings) return;
    ApplyToEnvironment(*settings);
    if (directionalLight) {
        directionalLight->color = settings->lightColor;
        directionalLight->intensity = settings->lightIntensity;
    }
    if (settings->waterMaterial && waterMeshRenderer) waterMeshRenderer->SetMaterial(settings->waterMaterial);
    if (settings->objectsMaterial) OnSettingsApply.Raise(settings->objectsMaterial);
}

void VisualSettingChanger::Start() {
    _sceneLoader->OnLevelLoaded.Add(this, &VisualSettingChanger::SetVisualSettings);
}

void VisualSettingChanger::OnDestroy() {
    // Must name the same object and method as the Add in Start, or the event would keep calling a
    // destroyed component.
    _sceneLoader->OnLevelLoaded.Remove(this, &VisualSettingChanger::SetVisualSettings);
}

void RecieveMaterialFromVisualSettings::SetMaterial(const MaterialPtr& material) {
    meshRenderer->SetMaterial(material);
}

void RecieveMaterialFromVisualSettings::Awake() {
    // Settled in Awake, ahead of the subscription in Start, because SetMaterial uses the renderer
    // without a check.
    if (!meshRenderer) meshRenderer = node.Get<MeshRenderer>();
}

void RecieveMaterialFromVisualSettings::Start() {
    _visualSettingChanger->OnSettingsApply.Add(this, &RecieveMaterialFromVisualSettings::SetMaterial);
}

void RecieveMaterialFromVisualSettings::OnDestroy() {
    _visualSettingChanger->OnSettingsApply.Remove(this, &RecieveMaterialFromVisualSettings::SetMaterial);
}
