/*
 * Animates a reward: the shown number goes to zero, waits, counts up to the score, and then coins
 * fly off to be credited. The bonus variant runs that whole sequence first, then counts its bonus
 * and total. The shown values are kept apart from the real ones, so counting never alters what is
 * credited.
 */
#include "ui/screens/ui_level_score.h"

#include "engine/ui/graphics.h"
#include "frame/data/game_resources_controller.h"
#include "ui/effects/coins_animator.h"
#include "ui/number_format.h"

using namespace engine;

namespace Orvik::UI {

void UILevelScore::Construct(CoinsAnimator& coinsAnimator, GameResourcesController& resources) {
    _coinsAnimator = coinsAnimator;
    _resourcesController = resources;
}

Routine UILevelScore::AnimationCoroutine(float delay) {
    ResetScoreText();
    co_await Seconds(delay);
    const Tween counting = Count(textScore, &UILevelScore::SetTextScore, score, scoreAnimationTime);
    co_await counting;
    SendCoins();
}

void UILevelScore::SetTextScore(float value) {
    textScore = value;
    scoreText->text = FormatNumber(value, scoreTextFormat);
}

void UILevelScore::SendCoins() {
    // The callback tests its reference before use, since the coins may land after this component
    // is gone.
    _coinsAnimator->Animate(scoreImage->Position(), [self = Ref(this)] {
        // The fraction is cut off, not rounded: a score of 99.9 credits 99.
        if (self) self->_resourcesController->CreditReward(RoundToInt(std::trunc(self->score)));
    });
}

void UILevelScoreBonus::SetScore(float value) {
    score = value;
    CalculateTotalScore();
}

void UILevelScoreBonus::SetBonus(float value) {
    bonus = value;
    CalculateTotalScore();
}

void UILevelScoreBonus::ResetScoreText() {
    UILevelScore::ResetScoreText();
    SetTextBonus(0);
    SetTextTotal(0);
}

Routine UILevelScoreBonus::AnimationCoroutine(float delay) {
    co_await UILevelScore::AnimationCoroutine(delay);
    co_await Seconds(delayBetweenAnimations);
    // This count is not awaited. With the defaults it takes 0.5 seconds and the total starts after
    // 0.3, so they overlap.
    Count(textBonus, &UILevelScoreBonus::SetTextBonus, bonus, bonusAnimationTime);
    co_await Seconds(delayBetweenAnimations);
    Count(textTotal, &UILevelScoreBonus::SetTextTotal, total, totalAnimationTime);
}

void UILevelScoreBonus::SetTextBonus(float value) {
    textBonus = value;
    bonusText->text = FormatNumber(value, bonusTextFormat);
}

void UILevelScoreBonus::SetTextTotal(float value) {
    textTotal = value;
    totalText->text = FormatNumber(value, scoreTextFormat);
}

}  // namespace Orvik::UI
