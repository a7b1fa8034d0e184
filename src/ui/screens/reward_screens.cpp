/*
 * Builds variants of the win and lose screens by layering an offer, a coin count or a timer over
 * them. Show presents the reward button alone and brings in the decline button after a delay.
 * OnRewardedAdShown then puts the main button in place of both.
 */
#include "ui/screens/reward_screens.h"

#include "engine/ui/controls.h"
#include "frame/helpers/coroutine_template.h"
#include "frame/helpers/taptic.h"
#include "ui/screens/revive_timer_ui.h"
#include "ui/screens/ui_level_score.h"

namespace Orvik::UI {

void ScoreReward::CountUpTo(float coins) const {
    // The score may be set after the animation starts, because the routine reads it only when its
    // delay is over.
    score->AnimateScore(scoreAnimationDelay);
    score->SetScore(coins);
}

void GetRewardWinUI::Show() {
    WinUI::Show();
    CountUpTo(kBaseReward);
}

template <class Screen>
void RewardOffer<Screen>::Init() {
    Screen::Init();
    rewardButton->OnClick.Add(this, &RewardOffer::OnRewardButtonClicked);
}

template <class Screen>
void RewardOffer<Screen>::Show() {
    Screen::Show();
    rewardButton->interactable = noThanksButton->interactable = true;
    rewardButton->node.SetActive(true);
    noThanksButton->node.SetActive(false);
    this->MainButton().node.SetActive(false);
    // A wait left from an earlier showing would reveal the decline button too soon.
    noThanksButtonCoroutineItem.Stop();
    noThanksButtonCoroutineItem = CoroutineTemplate::WaitAndDoCoroutine(
        *this, noThanksButtonShowDelay, [this] { noThanksButton->node.SetActive(true); });
}

template <class Screen>
void RewardOffer<Screen>::Hide() {
    Screen::Hide();
    rewardButton->interactable = noThanksButton->interactable = false;
}

template <class Screen>
void RewardOffer<Screen>::OnRewardedAdShown() {
    this->MainButton().node.SetActive(true);
    rewardButton->node.SetActive(false);
    noThanksButtonCoroutineItem.Stop();
    noThanksButton->node.SetActive(false);
}

// The member templates are defined in this file, so both versions are instantiated here for other
// files to link against.
template class RewardOffer<WinUI>;
template class RewardOffer<LoseUI>;

void BaseRewardWinUI::Init() {
    RewardOffer::Init();
    noThanksButton->OnClick.Add(this, &BaseRewardWinUI::NoThanksButtonClicked);
}

void BaseRewardLoseUI::Init() {
    RewardOffer::Init();
    noThanksButton->OnClick.Add(this, &BaseRewardLoseUI::OnNoThanksButtonClicked);
}

template <class Offer>
void TripleReward<Offer>::Show() {
    Offer::Show();
    CountUpTo(kBaseReward);
}

template <class Offer>
void TripleReward<Offer>::OnRewardedAdShown() {
    Offer::OnRewardedAdShown();
    // Counts to 200. Once the 100 that Show began has been credited, the two make 300.
    CountUpTo(2 * kBaseReward);
}

template <class Offer>
void TripleReward<Offer>::OnRewardButtonClicked() {
    Taptic::Selection();
}

template class TripleReward<BaseRewardWinUI>;
template class TripleReward<BaseRewardLoseUI>;

void ReviveLoseUI::Show() {
    BaseRewardLoseUI::Show();
    reviveTimerUI->StartTimer();
}

void ReviveLoseUI::OnRestartButtonClicked() {
    Taptic::Selection();
    Hide();
}

void ReviveLoseUI::OnNoThanksButtonClicked() {
    // The qualified call passes over this class's own override, which only closes the screen and
    // would not load the level.
    LoseUI::OnRestartButtonClicked();
    reviveTimerUI->StopTimer();
}

void ReviveLoseUI::OnRewardedAdShown() {
    BaseRewardLoseUI::OnRewardedAdShown();
    reviveTimerUI->StopTimer();
}

void ReviveLoseUI::OnRewardButtonClicked() {
    Taptic::Selection();
}

}  // namespace Orvik::UI
