#pragma once

#include "frame/fader/scene_fader_animation.h"

namespace Orvik::SceneFader {

// Base of the covers that a routine drives in either direction. A new transition replaces one in progress.
class RoutineFaderAnimation : public BaseSceneFaderAnimation {
public:
    void Show(Callback callback) final { Play(true, std::move(callback)); }
    void Hide(Callback callback) final { Play(false, std::move(callback)); }
    void ShowImmediately() final;
    void HideImmediately() final;

private:
    // The callback follows at its end.
    virtual engine::Routine Animate(bool covered) = 0;
    // Also ends the tweens that Animate has left running.
    virtual void JumpTo(bool covered) = 0;

    void Play(bool covered, Callback callback);
    engine::Routine AnimateAndCall(bool covered, Callback callback);
};

}  // namespace Orvik::SceneFader
