#pragma once

#include "frame/helpers/coroutine_item.h"
#include "ui/screens/lose_ui.h"
#include "ui/screens/win_ui.h"

// The variants of the win and lose screens.
namespace Orvik::UI {

class ReviveTimerUI;
class UILevelScore;

// The part of a screen that pays coins.
struct ScoreReward {
    static constexpr float kBaseReward = 100;

    engine::Ref<UILevelScore> score;
    float scoreAnimationDelay = 1;

    void CountUpTo(float coins) const;
};

class GetRewardWinUI : public WinUI, public ScoreReward {
public:
    void Show() override;
};

// Offers a reward in the place of the main button of a WinUI or a LoseUI, and a little later a way to
// decline.
template <class Screen>
class RewardOffer : public Screen {
public:
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Button> noThanksButton;
    float noThanksButtonShowDelay = 4;

    void Show() override;
    void Hide() override;

protected:
    void Init() override;
    // Grants the reward. It is for an advertisement service to call, and the game has none.
    virtual void OnRewardedAdShown();
    virtual void OnRewardButtonClicked() = 0;

private:
    CoroutineItem noThanksButtonCoroutineItem;
};

class BaseRewardWinUI : public RewardOffer<WinUI> {
protected:
    void Init() override;
    virtual void NoThanksButtonClicked() { OnContinueButtonClicked(); }
};

class BaseRewardLoseUI : public RewardOffer<LoseUI> {
protected:
    void Init() override;
    virtual void OnNoThanksButtonClicked() { OnRestartButtonClicked(); }
};

// Pays the base reward, and twice as much again once the offer has been taken.
template <class Offer>
class TripleReward : public Offer, public ScoreReward {
public:
    void Show() override;

protected:
    void OnRewardedAdShown() override;
    void OnRewardButtonClicked() override;
};

class GetX3RewardWinUI : public TripleReward<BaseRewardWinUI> {};
class GetX3RewardLoseUI : public TripleReward<BaseRewardLoseUI> {};

// Its reward is to play on: then the main button only closes the screen. Declining restarts the level.
class ReviveLoseUI : public BaseRewardLoseUI {
public:
    engine::Ref<ReviveTimerUI> reviveTimerUI;

    void Show() override;

protected:
    void OnRestartButtonClicked() override;
    void OnNoThanksButtonClicked() override;
    void OnRewardedAdShown() override;
    void OnRewardButtonClicked() override;
};

}  // namespace Orvik::UI
