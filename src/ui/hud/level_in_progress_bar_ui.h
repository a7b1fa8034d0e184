/*
 * A marker with three states, set by its owner, of which only the active one runs the pulse.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Orvik::UI {

// One level's marker on the progress strip. The current level's pulses.
class LevelInProgressBarUI : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::SpritePtr activeSprite;
    engine::SpritePtr inactiveSprite;
    engine::SpritePtr completedSprite;
    float pulseDuration = 0;  // one way
    float minPulseAlpha = 0;
    float maxPulseAlpha = 0;
    // These are local scales in their own right, not factors of `startScale`.
    float minPulseScale = 0.9f;
    float maxPulseScale = 1.1f;
    engine::Ease pulseEase = engine::Ease::InOutCirc;

    void SetCompleted();
    void SetActive();
    void SetInactive();

private:
    void Awake() override;
    void PulseStart();
    void PulseStop();
    void SetIconAlpha(float alpha);
    float GetIconAlpha() const;

    // Kept because the pulse loops for ever and ends only when it is killed.
    engine::Tween pulseTween;
    engine::Tween scaleTween;
    // The icon's scale before any pulse, to which `PulseStop` returns it.
    engine::Vec3 startScale{1};
};

}  // namespace Orvik::UI
