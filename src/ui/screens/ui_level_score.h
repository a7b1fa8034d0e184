#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class CoinsAnimator;
class GameResourcesController;

namespace Orvik::UI {

// Counts up to a reward, flies it to the coin counter and credits it when the last coin lands.
class UILevelScore : public engine::Component {
public:
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Node> scoreImage;  // where the coins start
    std::string scoreTextFormat = "F1";
    float scoreAnimationTime = 1;

    void Construct(CoinsAnimator& coinsAnimator, GameResourcesController& resources);

    virtual void SetScore(float value) { score = value; }
    virtual void ResetScore() { score = 0; }
    void AddScore(float value) { SetScore(score + value); }
    // The score is read after the delay, and again when the coins land.
    void AnimateScore(float delay) { StartRoutine(AnimationCoroutine(delay)); }

protected:
    virtual void ResetScoreText() { SetTextScore(0); }
    virtual engine::Routine AnimationCoroutine(float delay);

    template <class Self>
    engine::Tween Count(const float& shown, void (Self::*show)(float), float end, float duration) {
        return engine::tween::Float(
            this, [&shown] { return shown; }, std::bind_front(show, static_cast<Self*>(this)), end, duration);
    }

    float score = 0;

private:
    void SetTextScore(float value);
    void SendCoins();

    engine::Ref<CoinsAnimator> _coinsAnimator;
    engine::Ref<GameResourcesController> _resourcesController;
    float textScore = 0;
};

// Goes on to count a bonus factor and the total. The coins credited are still the score alone.
class UILevelScoreBonus : public UILevelScore {
public:
    engine::Ref<engine::Text> totalText;
    engine::Ref<engine::Text> bonusText;
    std::string bonusTextFormat = "F1";
    float bonusAnimationTime = 0.5f;
    float totalAnimationTime = 1;
    float delayBetweenAnimations = 0.3f;

    void SetScore(float value) override;
    void ResetScore() override { score = bonus = total = 0; }
    void SetBonus(float value);
    void AddBonus(float value) { SetBonus(bonus + value); }

protected:
    void ResetScoreText() override;
    engine::Routine AnimationCoroutine(float delay) override;

private:
    void CalculateTotalScore() { total = score * bonus; }
    void SetTextBonus(float value);
    void SetTextTotal(float value);

    float bonus = 0;
    float total = 0;
    float textBonus = 0;
    float textTotal = 0;
};

}  // namespace Orvik::UI
