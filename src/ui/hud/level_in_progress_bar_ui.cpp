/*
 * Gives a marker one of three sprites and pulses it while it is the active one. Every change of
 * state passes through `PulseStop`, which kills both tweens and restores full opacity and the
 * scale stored in `Awake`.
 */
#include "ui/hud/level_in_progress_bar_ui.h"

#include "engine/ui/graphics.h"

using namespace engine;

namespace Orvik::UI {

void LevelInProgressBarUI::Awake() {
    startScale = icon->node.LocalScale();
}

void LevelInProgressBarUI::SetCompleted() {
    PulseStop();
    icon->sprite = completedSprite;
}

void LevelInProgressBarUI::SetActive() {
    icon->sprite = activeSprite;
    PulseStart();
}

void LevelInProgressBarUI::SetInactive() {
    PulseStop();
    icon->sprite = inactiveSprite;
}

void LevelInProgressBarUI::PulseStart() {
    // Without this, a second `SetActive` would overwrite the handles of two endless tweens that
    // could then no longer be killed here.
    PulseStop();
    // The alpha tween is given no starting value, so it begins from this one and fades to the
    // minimum while the scale grows to its maximum.
    SetIconAlpha(maxPulseAlpha);
    pulseTween = tween::Float(
        this, [this] { return GetIconAlpha(); }, [this](float alpha) { SetIconAlpha(alpha); }, minPulseAlpha,
        pulseDuration);
    scaleTween = tween::Scale(icon->node, maxPulseScale, pulseDuration).From(minPulseScale);
    for (const Tween& pulse : {pulseTween, scaleTween}) {
        pulse.SetEase(pulseEase).SetLoops(kForever, LoopType::Yoyo);
    }
}

void LevelInProgressBarUI::PulseStop() {
    pulseTween.Kill();
    SetIconAlpha(1);
    scaleTween.Kill();
    icon->node.SetLocalScale(startScale);
}

void LevelInProgressBarUI::SetIconAlpha(float alpha) {
    icon->color.a = alpha;
}

float LevelInProgressBarUI::GetIconAlpha() const {
    return icon->color.a;
}

}  // namespace Orvik::UI
