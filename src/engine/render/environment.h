#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

enum class FogMode { Linear, Exponential };
enum class Shadows { None, Hard, Soft };

// The air and sky of the loaded scene. Every load starts from these defaults.
struct Environment {
    MaterialPtr skybox;
    Color shadowColor = Rgb(0x6b7aa0);  // the light that is left in a shadow
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 200;
};

Environment& GetEnvironment();

// The sun: it shines along its node's forward direction. The one enabled last lights the scene.
class Light : public Component {
public:
    Color color = kWhite;
    float intensity = 1;
    Shadows shadows = Shadows::Soft;

    static Light* Main();

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct PostEffect {
    enum class Kind { Bloom, Vignette };

    Kind kind = Kind::Bloom;
    std::string name;
    float intensity = 0.5f;
    bool active = true;
};

// Effects over the whole 3D picture, while it is enabled and the quality level allows them.
class PostProcessVolume : public Component {
public:
    std::vector<PostEffect> profile;  // this volume's own copy

    // The strength in force: 0 where the effect is off.
    static float IntensityOf(PostEffect::Kind kind);

private:
    void OnEnable() override;
    void OnDisable() override;
};

namespace Quality {

struct Settings {
    Shadows bestShadows;
    int shadowMapSize;
    bool postProcessing;
    bool antiAliasing;
};

// 0 is low, 1 medium and 2, where a run starts, high. Switching anti-aliasing on is an expensive change,
// which waits for a call that allows it.
void SetLevel(int level, bool applyExpensiveChanges);
// While its limit is lifted, no level holds the feature back: the lights, or the volumes, alone decide.
void LiftShadowLimit(bool lifted);
void LiftPostProcessingLimit(bool lifted);
int Level();
const Settings& Current();

}  // namespace Quality
}  // namespace engine
