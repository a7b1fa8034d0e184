/*
 * Holds the run's environment and quality state, and finds the light and the volume that are in
 * force. Both components register while enabled, and the latest one registered wins. Every quality
 * change goes through SetLevel, which starts from the level's table row and then applies the
 * lifted limits.
 */
#include "engine/render/environment.h"

#include <algorithm>
#include <array>

#include "engine/core/registry.h"

namespace engine {
namespace {

constexpr std::array<Quality::Settings, 3> kQualityLevels{{
    {Shadows::None, 0, false, false},
    {Shadows::Hard, 1024, false, false},
    {Shadows::Soft, 2048, true, true},
}};

struct QualityState {
    int level = 2;
    bool shadowLimitLifted = false;
    bool postProcessingLimitLifted = false;
    Quality::Settings settings = kQualityLevels.back();
};

}  // namespace

Environment& GetEnvironment() {
    return RunState<Environment>();
}

Light* Light::Main() {
    return Registry<Light>::Latest();
}

void Light::OnEnable() {
    Registry<Light>::Add(*this);
}

void Light::OnDisable() {
    Registry<Light>::Remove(*this);
}

// Asks only the latest volume, and there the first entry of the kind. No volume, a quality level
// without post-processing, a missing entry or an inactive one all give 0.
float PostProcessVolume::IntensityOf(PostEffect::Kind kind) {
    const PostProcessVolume* volume = Registry<PostProcessVolume>::Latest();
    if (!volume || !Quality::Current().postProcessing) return 0;
    const auto effect = std::ranges::find(volume->profile, kind, &PostEffect::kind);
    return effect != volume->profile.end() && effect->active ? effect->intensity : 0;
}

void PostProcessVolume::OnEnable() {
    Registry<PostProcessVolume>::Add(*this);
}

void PostProcessVolume::OnDisable() {
    Registry<PostProcessVolume>::Remove(*this);
}

void Quality::SetLevel(int level, bool applyExpensiveChanges) {
    auto& state = RunState<QualityState>();
    // Must be read before the settings are replaced. Going from level 0 to 2 without permission
    // leaves anti-aliasing off, while a call that stays at 2 keeps it on.
    const bool mayAntiAlias = applyExpensiveChanges || state.settings.antiAliasing;
    state.level = std::clamp(level, 0, static_cast<int>(kQualityLevels.size()) - 1);
    state.settings = kQualityLevels[static_cast<std::size_t>(state.level)];
    state.settings.antiAliasing &= mayAntiAlias;
    state.settings.postProcessing |= state.postProcessingLimitLifted;
    if (!state.shadowLimitLifted) return;
    // Soft is the highest setting, so only the light's own choice still counts. Level 0 has a map
    // size of 0 and is raised to 1024; level 2 keeps its 2048.
    state.settings.bestShadows = Shadows::Soft;
    state.settings.shadowMapSize = std::max(state.settings.shadowMapSize, kQualityLevels[1].shadowMapSize);
}

void Quality::LiftShadowLimit(bool lifted) {
    RunState<QualityState>().shadowLimitLifted = lifted;
    // Recomputes the settings under the new flag; passing false keeps this from switching
    // anti-aliasing on.
    SetLevel(Level(), false);
}

void Quality::LiftPostProcessingLimit(bool lifted) {
    RunState<QualityState>().postProcessingLimitLifted = lifted;
    SetLevel(Level(), false);
}

int Quality::Level() {
    return RunState<QualityState>().level;
}

const Quality::Settings& Quality::Current() {
    return RunState<QualityState>().settings;
}

}  // namespace engine
