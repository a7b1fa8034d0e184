/*
 * Small components that turn a node with tweens or copy the main camera's pose onto it.
 */
#include "ui/effects/decorations.h"

#include "engine/camera/camera.h"

using namespace engine;

void ObjectRotateControl::SimpleRotateObject() {
    _rotateSequence =
        Sequence(this).Append(tween::RotateBy(node, _rotateValue, _rotateSpeed).SetEase(_rotateEaseType));
    // Incremental loops go on from where the last one ended, so the turns add up and do not snap
    // back.
    if (_isLoop) _rotateSequence.SetLoops(kForever, LoopType::Incremental);
}

void UIRoation::OnEnable() {
    tween::LocalRotate(node, node.LocalEuler() + Vec3(0, 0, rotationSpeed), 1, tween::Turn::Whole)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, LoopType::Incremental);
}

void MainCameraFollower::LateUpdate() {
    const Camera* camera = Camera::Main();
    // With no main camera the node keeps its last pose.
    if (!camera) return;
    node.SetPosition(camera->node.Position());
    node.SetRotation(camera->node.Rotation());
}
