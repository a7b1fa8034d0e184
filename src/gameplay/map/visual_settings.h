#pragma once

#include <memory>
#include <vector>

#include "engine/render/environment.h"
#include "gameplay/fwd.h"

// The light and air of one level. A material that is not set leaves things as they are.
struct LevelVisualSettings {
    engine::MaterialPtr skyboxMaterial;
    engine::Color shadowColor = engine::Rgb(0x6b7aa0);
    engine::Color lightColor = engine::kWhite;
    float lightIntensity = 1;
    bool enableFog = false;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
    engine::FogMode fogMode = engine::FogMode::Linear;  // not applied: the scene's mode holds
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 200;
    engine::MaterialPtr waterMaterial;
    engine::MaterialPtr objectsMaterial;
};

// Gives each level its look when it has loaded. It is kept across loads.
class VisualSettingChanger : public engine::Component {
public:
    engine::Ref<engine::Light> directionalLight;
    engine::Ref<engine::MeshRenderer> waterMeshRenderer;
    bool randomSettings = false;
    std::vector<std::shared_ptr<const LevelVisualSettings>> levelsVisualSettings;

    // With the level's material for objects.
    engine::Event<engine::MaterialPtr> OnSettingsApply;

    void Construct(SceneLoader& sceneLoader);
    // The entries cycle with the levels, whose scenes count from 1. Null if there are none.
    const LevelVisualSettings* GetSettings(int sceneId) const;
    void SetVisualSettings();

private:
    void Start() override;
    void OnDestroy() override;

    engine::Ref<SceneLoader> _sceneLoader;
};

// Wears the level's material for objects.
class RecieveMaterialFromVisualSettings : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> meshRenderer;  // if not set, the one on this node

    void Inject(VisualSettingChanger& visualSettingChanger) { _visualSettingChanger = visualSettingChanger; }
    void SetMaterial(const engine::MaterialPtr& material);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Ref<VisualSettingChanger> _visualSettingChanger;
};
