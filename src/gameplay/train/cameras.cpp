/*
 * Holds three separate camera behaviours. CameraTargetManager switches between two virtual cameras
 * on the train's touch and release events. CameraShake raises the noise gain and, once that fade
 * completes, lowers it to zero. CameraConstantWidth records the designed view in Start and refits
 * the camera to the current aspect on each Update.
 */
#include "gameplay/train/cameras.h"

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "gameplay/train/train_movement_controller.h"

using namespace engine;

void CameraTargetManager::Construct(TrainMovementController& trainMovementController) {
    _trainMovementController = trainMovementController;
    trainMovementController.OnTouchEvent.Add(this, &CameraTargetManager::SetCarriageTarget);
    trainMovementController.OnReleaseEvent.Add(this, &CameraTargetManager::SetMainTrainTarget);
}

void CameraTargetManager::SetMainTrainTarget() {
    _virtualCamera2->node.SetActive(false);
    _virtualCamera1->node.SetActive(true);
}

void CameraTargetManager::SetCarriageTarget() {
    _virtualCamera1->node.SetActive(false);
    _virtualCamera2->node.SetActive(true);
}

void CameraTargetManager::OnDestroy() {
    _trainMovementController->OnTouchEvent.Remove(this, &CameraTargetManager::SetCarriageTarget);
    _trainMovementController->OnReleaseEvent.Remove(this, &CameraTargetManager::SetMainTrainTarget);
}

void CameraShake::PlayEaseShake() {
    _fadeInTween.Kill();
    _fadeOutTween.Kill(true);
    _fadeInTween = FadeTo(intensity, fadeInDuration).OnComplete(this, &CameraShake::FadeOut);
}

void CameraShake::FadeOut() {
    _fadeOutTween = FadeTo(0, fadeOutDuration);
}

void CameraShake::Awake() {
    SceneSingleton::Awake();
    _virtualCamera = node.Get<VirtualCamera>();
    _cameraNoise = _virtualCamera->node.Get<CameraNoise>();
}

Tween CameraShake::FadeTo(float amplitude, float duration) {
    return tween::Float(
        this, [this] { return _cameraNoise->amplitudeGain; },
        [this](float gain) { _cameraNoise->amplitudeGain = gain; }, amplitude, duration);
}

// Halves the angle, divides its tangent by the aspect and doubles the result: 90 degrees at aspect
// 0.5625 gives about 121.
float CameraConstantWidth::CalcVerticalFov(float fov, float aspect) {
    return glm::degrees(2 * std::atan(std::tan(glm::radians(fov) / 2) / aspect));
}

void CameraConstantWidth::Awake() {
    cam = node.Get<Camera>();
}

void CameraConstantWidth::Start() {
    // The designed values must be read before Update, which writes over these same camera fields.
    initialSize = cam->orthographicSize;
    targetAspect = defaultResolution.x / defaultResolution.y;
    initialFov = cam->fieldOfView;
    // The inverted aspect turns the formula round, from vertical to horizontal: 60 degrees at 1080
    // by 1920 gives about 36.
    horizontalFov = CalcVerticalFov(initialFov, 1 / targetAspect);
}

void CameraConstantWidth::Update() {
    const float share = std::clamp(widthOrHeight, 0.0f, 1.0f);
    if (cam->orthographic) {
        // With a size of 10 designed for aspect 0.5625, a screen of 0.45 gets 12.5 at share 0, 10
        // at share 1 and 11.25 halfway.
        cam->orthographicSize = glm::mix(initialSize * targetAspect / cam->Aspect(), initialSize, share);
    } else {
        cam->fieldOfView = glm::mix(CalcVerticalFov(horizontalFov, cam->Aspect()), initialFov, share);
    }
}
