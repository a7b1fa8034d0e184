/*
 * Plays a burst of ten coins as nested routines. The outer one waits, spawns the coins from the
 * pool and starts a flight for each; a flight pops its coin out, moves it to the target and gives
 * it back to the pool. Tweens do the moving while the routines wait for the same length of time,
 * so a changed duration has to change in both.
 */
#include "ui/effects/coins_animator.h"

#include "engine/machine/screen.h"
#include "engine/pool/pool.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "frame/helpers/extensions.h"

using namespace engine;

void CoinsAnimator::Animate(Vec3 spawnPosition, std::function<void()> onComplete) {
    constexpr int kCoins = 10;
    StartRoutine(AnimateRoutine(kCoins, spawnPosition, std::move(onComplete)));
}

Routine CoinsAnimator::AnimateRoutine(int count, Vec3 spawnPosition, std::function<void()> onComplete) {
    co_await RealSeconds(delayBeforeAnimate);
    std::vector<Routine> flights;
    for (int i = 0; i < count; ++i) {
        Image& coin = Pool::Spawn(coinPrefab, {.position = spawnPosition, .parent = &*target});
        // The waits run from 1 to 10 frames, so the coins leave one after another.
        flights.push_back(ProcessCoinRoutine(coin.node, spawnPosition, i + 1));
    }
    const Routine allLanded = Extensions::WaitAll(*this, std::move(flights));
    co_await allLanded;
    if (onComplete) onComplete();
}

Routine CoinsAnimator::ProcessCoinRoutine(Ref<Node> coin, Vec3 spawnPosition, int waitFrames) {
    for (int i = 0; i < waitFrames; ++i) co_await NextFrame();
    co_await PopUpCoinRoutine(coin, spawnPosition);
    co_await MoveToDestinationRoutine(coin);
    Pool::Despawn(*coin);
}

Routine CoinsAnimator::PopUpCoinRoutine(Ref<Node> coin, Vec3 spawnPosition) {
    const Vec3 offset(Random().InsideUnitCircle() * popUpRadius * GetScreenWidthCoefficient(), 0);
    tween::Move(*coin, spawnPosition + offset, popUpTime).From(spawnPosition).SetEase(popUpEase);
    co_await Seconds(popUpTime);
    // Nothing waits for this tween: it takes twice `popUpTime` and runs on while the coin is
    // already flying to the target.
    tween::Scale(*coin, pupUpScaleFromTo.y, 2 * popUpTime).From(pupUpScaleFromTo.x).SetEase(popIpScaleEase);
}

Routine CoinsAnimator::MoveToDestinationRoutine(Ref<Node> coin) {
    // Read once for each coin, so a target that moves later is not followed.
    const Vec3 destination = target->Position();
    const float duration =
        glm::distance(coin->Position(), destination) / (moveSpeed * GetScreenWidthCoefficient());
    tween::Move(*coin, destination, duration).SetEase(moveEase).SetDelay(moveDelay);
    co_await Seconds(duration + moveDelay);
}

float CoinsAnimator::GetScreenWidthCoefficient() {
    // On a screen half the design width this is 0.5, which halves both radius and speed, so
    // flights take as long as on a full one. The lower bound of 1 keeps the divisor in the
    // flight's duration above zero.
    return static_cast<float>(std::max(Screen::Width(), 1)) / Canvas::kDesignSize.x;
}
