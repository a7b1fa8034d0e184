/*
 * Plays the coin's hops and the floating text's rise as tween sequences, and turns nodes to match
 * the camera. Both pop-ups restart on being enabled and kill their sequences on being disabled.
 */
#include "gameplay/objects/pop_ups.h"

#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"

using namespace engine;

void Coin::StartMoving() {
    Stop();
    node.SetLocalScale(0.75f);
    // The hops are relative and add up: an offset of 2 carries the coin 2 + 0.6 + 0.3 = 2.9.
    const Vec3 offset{GetRandomPosition(), node.Position().y, GetRandomPosition()};
    _moveSequence = Sequence(this)
                        .Append(tween::Jump(node, offset, 8, 0.5f))
                        .Append(tween::Jump(node, 0.3f * offset, 2, 0.2f))
                        .Append(tween::Jump(node, 0.15f * offset, 1, 0.125f))
                        .SetRelative();
    // The hops end at 0.825 s, so the coin is at rest when it starts to shrink.
    _fadeSequence = Sequence(this).AppendInterval(0.9f).Append(tween::Scale(node, 0, 0.3f));
}

float Coin::GetRandomPosition() {
    const float offset = Random().Range(-3.0f, 3.0f);
    // Small offsets are pushed up by 2: 0.4 becomes 2.4 and -0.4 becomes 1.6.
    return std::abs(offset) < 1 ? offset + 2 : offset;
}

void Coin::Stop() {
    _moveSequence.Kill();
    _fadeSequence.Kill();
}

void FloatingText::StartMoving() {
    _moveSequence.Kill();
    // A reused text still has the alpha and scale of its last play.
    _canvasGroup->alpha = 0;
    node.SetLocalScale(0);
    _moveSequence = Sequence(this)
                        .Append(tween::LocalMoveY(node, 5, 0.35f).SetRelative())
                        .Join(tween::Fade(*_canvasGroup, 1, 0.25f))
                        .Join(tween::Scale(node, 0.5f, 0.25f))
                        .Append(tween::Scale(node, 0.4f, 0.1f))
                        .AppendInterval(0.3f)
                        .Append(tween::Fade(*_canvasGroup, 0, 0.25f));
}

void LookTowardsCamera::Start() {
    _camera = Camera::Main();
}

void LookTowardsCamera::LateUpdate() {
    if (_camera) node.SetForward(_camera->node.Forward());
}
