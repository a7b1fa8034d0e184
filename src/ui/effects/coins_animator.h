#pragma once

#include <functional>

#include "engine/scene/template.h"
#include "engine/tween/ease.h"

// A burst of coins that pop out of a point and fly to the coin counter. Distances and speeds are given for a
// screen 1080 pixels wide.
class CoinsAnimator : public engine::Component {
public:
    engine::Ref<engine::Node> target;  // also the coins' parent
    engine::Template<engine::Image> coinPrefab;
    float delayBeforeAnimate = 0;  // real time
    float popUpRadius = 0;
    float popUpTime = 0;
    engine::Ease popUpEase = engine::kDefaultEase;
    float moveSpeed = 0;
    float moveDelay = 0;
    engine::Ease moveEase = engine::kDefaultEase;
    engine::Vec2 pupUpScaleFromTo{0};
    engine::Ease popIpScaleEase = engine::kDefaultEase;

    // `onComplete`, which may be empty, runs when the last coin has landed.
    void Animate(engine::Vec3 spawnPosition, std::function<void()> onComplete);

private:
    engine::Routine AnimateRoutine(int count, engine::Vec3 spawnPosition, std::function<void()> onComplete);
    engine::Routine ProcessCoinRoutine(engine::Ref<engine::Node> coin, engine::Vec3 spawnPosition,
                                       int waitFrames);
    engine::Routine PopUpCoinRoutine(engine::Ref<engine::Node> coin, engine::Vec3 spawnPosition);
    engine::Routine MoveToDestinationRoutine(engine::Ref<engine::Node> coin);
    static float GetScreenWidthCoefficient();
};
