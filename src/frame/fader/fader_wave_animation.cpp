/*
 * Fills a set of strips and fades the loading text over one shared time. Awake makes the strips by
 * cycling through the prefabs, and Animate and JumpTo then work on that same list.
 */
#include "frame/fader/fader_wave_animation.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

using namespace engine;

namespace Orvik::SceneFader {

void FaderWaveAnimation::Awake() {
    // With two prefabs and a waveCount of 2.5 this makes three strips, from prefabs 0, 1 and 0.
    // The second test also keeps the modulo below from dividing by zero.
    while (static_cast<float>(parts.size()) < waveCount && !wavePrefabs.empty()) {
        const std::size_t index = parts.size() % wavePrefabs.size();
        Image& strip = wavePrefabs[index].Instantiate({.parent = &waveParrent->node});
        strip.fillFrom = index % 2 == 0 ? Image::FillFrom::Right : Image::FillFrom::Left;
        parts.emplace_back(strip);
    }
}

Routine FaderWaveAnimation::Animate(bool covered) {
    for (const auto& strip : parts) tween::Fill(*strip, covered ? 1 : 0, animationTime).SetEase(Ease::Linear);
    tween::Fade(*loadingText, covered ? 1 : 0, animationTime);
    co_await Seconds(animationTime);
}

void FaderWaveAnimation::JumpTo(bool covered) {
    tween::Kill(*loadingText);
    loadingText->alpha = covered ? 1 : 0;
    for (const auto& strip : parts) {
        tween::Kill(*strip);
        strip->fillAmount = covered ? 1 : 0;
    }
}

}  // namespace Orvik::SceneFader
