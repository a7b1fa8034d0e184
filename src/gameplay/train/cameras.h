#pragma once

#include "engine/tween/tween.h"
#include "frame/helpers/scene_singleton.h"
#include "gameplay/fwd.h"

// Shows one view while the train stands and another while it drives.
class CameraTargetManager : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> _virtualCamera1;  // standing
    engine::Ref<engine::VirtualCamera> _virtualCamera2;  // driving

    void Construct(TrainMovementController& trainMovementController);
    void SetMainTrainTarget();
    void SetCarriageTarget();

private:
    void Start() override { SetMainTrainTarget(); }
    void OnDestroy() override;

    engine::Ref<TrainMovementController> _trainMovementController;
};

// Shakes the virtual camera on its node.
class CameraShake : public SceneSingleton<CameraShake> {
public:
    float intensity = 1;
    float fadeInDuration = 1;
    float fadeOutDuration = 0.5f;

    void PlayEaseShake();
    void FadeOut();

private:
    void Awake() override;
    engine::Tween FadeTo(float amplitude, float duration);

    engine::Ref<engine::VirtualCamera> _virtualCamera;
    engine::Ref<engine::CameraNoise> _cameraNoise;
    engine::Tween _fadeInTween;
    engine::Tween _fadeOutTween;
};

// Keeps the view of the camera on its node as wide as it was designed, whatever the shape of the screen.
class CameraConstantWidth : public engine::Component {
public:
    engine::Vec2 defaultResolution{1080, 1920};
    float widthOrHeight = 0;  // 0 keeps the width, 1 the height

    // In degrees.
    static float CalcVerticalFov(float fov, float aspect);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Ref<engine::Camera> cam;
    float initialSize = 0;
    float targetAspect = 1;
    float initialFov = 0;
    float horizontalFov = 120;
};
