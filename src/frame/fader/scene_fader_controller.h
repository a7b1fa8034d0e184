#pragma once

#include "frame/fader/scene_fader_animation.h"

// The full-screen cover of a level change. It blocks all pointers while it is up or moving, and the game
// starts with it up.
class SceneFaderController : public engine::Component {
public:
    engine::Ref<Orvik::SceneFader::BaseSceneFaderAnimation> iosFader;
    engine::Ref<Orvik::SceneFader::BaseSceneFaderAnimation> androidFader;

    // Fully up, or going down but not yet gone.
    bool Shown() const { return _shown; }
    bool IsGoingDown() const { return _goingDown; }

    // A call that has nothing to do never calls back.
    void Show(Orvik::SceneFader::Callback callback = {});
    void Hide(Orvik::SceneFader::Callback callback = {});
    void ShowImmediately();
    void HideImmediately();

private:
    void Awake() override;
    void Start() override { ShowImmediately(); }
    bool IsComplete() const { return fader && canvasGroup; }

    engine::Ref<Orvik::SceneFader::BaseSceneFaderAnimation> fader;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool _shown = false;
    bool _goingDown = false;
};
