/*
 * Sells the four upgrades through one shared path. A table gives each upgrade its button, click
 * handler, saved price and report, so the other methods work from the enum value alone. A click
 * leads to Buy, which either refuses with a wiggle or takes the coins, raises the price and fires
 * the upgrade's event. UpdateUI then works out anew which buttons are active, from coins, limits
 * and whether a merge is possible. Init must have run before any of this, as it supplies the
 * train's stats.
 */
#include "gameplay/economy/upgrades_controller.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frame/data/game_resources_controller.h"
#include "frame/data/game_upgrades_controller.h"
#include "frame/helpers/event_channels.h"
#include "frame/helpers/extensions.h"
#include "gameplay/economy/start_tutorial_controller.h"
#include "gameplay/objects/motions.h"
#include "gameplay/train/item_stack.h"
#include "gameplay/train/train_stats_controller.h"
#include "services/analytics/analytics_helper.h"

using namespace engine;

namespace {

// What differs from one upgrade to the next.
struct UpgradeKind {
    // Pointers to members and not to objects, so that one constant table can serve whichever
    // controller they are applied to.
    UpgradeButton UpgradesController::*button;
    void (UpgradesController::*onClick)();
    int (GameUpgradesController::*price)() const;
    void (GameUpgradesController::*setPrice)(int);
    void (*report)();
};

const UpgradeKind& KindOf(Upgrade upgrade) {
    using Shop = UpgradesController;
    using Saved = GameUpgradesController;
    // The enum value is the index, so the rows must stay in the order of Upgrade's enumerators.
    static constexpr UpgradeKind kKinds[] = {
        {&Shop::_addButton, &Shop::UpgradeAdd, &Saved::AddCost, &Saved::SetAddCost,
         &AnalyticsHelper::BuyCarriage},
        {&Shop::_mergeButton, &Shop::UpgradeMerge, &Saved::MergeCost, &Saved::SetMergeCost,
         &AnalyticsHelper::MergeCarriage},
        {&Shop::_speedButton, &Shop::UpgradeSpeed, &Saved::SpeedCost, &Saved::SetSpeedCost,
         &AnalyticsHelper::SpeedUpgrade},
        {&Shop::_capacityButton, &Shop::UpgradeCapacity, &Saved::CapacityCost, &Saved::SetCapacityCost,
         &AnalyticsHelper::CapacityUpgrade},
    };
    return kKinds[static_cast<std::size_t>(upgrade)];
}

}  // namespace

// The one list of what the panel listens to. Init adds and OnDisable removes by the same pairs of
// event and listener, so an entry added here is covered by both.
template <class Visit>
void UpgradesController::ForEachSubscription(Visit visit) {
    for (const Upgrade upgrade : kUpgrades) visit(ButtonOf(upgrade).button->OnClick, KindOf(upgrade).onClick);
    visit(_trainStatsController->OnMerge, &UpgradesController::UpdateUI);
    visit(_startTutorialController->OnTutorialStageOneStart, &UpgradesController::DisableAllButtons);
    visit(_startTutorialController->OnTutorialStageTwoStart, &UpgradesController::EnableOnlyAddButton);
    visit(_startTutorialController->OnTutorialStageThreeStart, &UpgradesController::EnableOnlyMergeButton);
    visit(_startTutorialController->OnTutorialEnd, &UpgradesController::UpdateUI);
}

void UpgradesController::Construct(GameResourcesController& gameResourcesController,
                                   GameUpgradesController& gameUpgradesController) {
    _gameResourcesController = gameResourcesController;
    _gameUpgradesController = gameUpgradesController;
}

void UpgradesController::Init(TrainStatsController& trainStatsController) {
    // Stored first, because both the subscriptions and UpdateUI below reach through it.
    _trainStatsController = trainStatsController;
    ForEachSubscription([this](Event<>& event, auto listener) { event.Add(this, listener); });
    AnalyticsHelper::SetUpgrades(PurchasesOf(Upgrade::Add), PurchasesOf(Upgrade::Merge),
                                 PurchasesOf(Upgrade::Speed), PurchasesOf(Upgrade::Capacity));
    UpdateUI();
}

UpgradeButton& UpgradesController::ButtonOf(Upgrade upgrade) {
    return this->*KindOf(upgrade).button;
}

int UpgradesController::Price(Upgrade upgrade) const {
    return std::invoke(KindOf(upgrade).price, *_gameUpgradesController);
}

void UpgradesController::AddCoins() {
    _gameResourcesController->AddCoins(1);
    UpdateUI();
}

void UpgradesController::UpdateUI() {
    _trainStatsController->CanMergeCarriage();
    for (const Upgrade upgrade : kUpgrades) {
        const bool atLimit = IsAtLimit(upgrade);
        // A merge has no limit of its own and never shows "MAX". What decides is whether the train
        // has something to merge.
        const bool onSale = upgrade == Upgrade::Merge ? _trainStatsController->CanMerge() : !atLimit;
        // Exactly enough is enough: at a price of 10, the button is inactive with 9 coins and
        // active with 10.
        SetButtonActive(upgrade, onSale && _gameResourcesController->Coins() >= Price(upgrade));
        const UpgradeButton& button = ButtonOf(upgrade);
        button.upgradeCostText->text = atLimit ? "MAX" : std::to_string(Price(upgrade));
        if (button.coinIcon) button.coinIcon->node.SetActive(!atLimit);
    }
}

void UpgradesController::DisableAllButtons() {
    for (const Upgrade upgrade : kUpgrades) SetButtonActive(upgrade, false);
}

// Neither coins nor limit are looked at here, but Buy still refuses if the coins fall short.
void UpgradesController::EnableOnlyAddButton() {
    DisableAllButtons();
    SetButtonActive(Upgrade::Add, true);
}

void UpgradesController::EnableOnlyMergeButton() {
    DisableAllButtons();
    SetButtonActive(Upgrade::Merge, true);
}

void UpgradesController::OnDisable() {
    // Without Init nothing has been subscribed, and there would be no train stats to unsubscribe
    // from.
    if (!_trainStatsController) return;
    ForEachSubscription([this](Event<>& event, auto listener) { event.Remove(this, listener); });
}

// No count of purchases is kept here, so it is worked out from the price: with a start of 10 and a
// step of 5, a price of 25 means 3 purchases. A step of 0 would divide by zero and tells nothing
// about the count, hence the early return.
int UpgradesController::PurchasesOf(Upgrade upgrade) {
    const UpgradeButton& button = ButtonOf(upgrade);
    if (button.upgradeStepCost == 0) return 0;
    return Extensions::SaturatingAdd(Price(upgrade), -button.upgradeStartCost) / button.upgradeStepCost;
}

bool UpgradesController::IsAtLimit(Upgrade upgrade) const {
    switch (upgrade) {
        case Upgrade::Add:
            return _trainStatsController->Carriages().size() >= TrainStatsController::kMostCarriages;
        case Upgrade::Speed: return _gameUpgradesController->Speed() >= _trainStatsController->_maxSpeed;
        case Upgrade::Capacity: return _itemStack->Capacity() >= _itemStack->_maxCpacity;
        case Upgrade::Merge: break;
    }
    return false;
}

void UpgradesController::Buy(Upgrade upgrade) {
    const int price = Price(upgrade);
    // Both tests are needed: the tutorial can activate a button that the player can't afford, and
    // a button at its limit is inactive however many coins there are.
    if (_gameResourcesController->Coins() < price || !IsButtonActive(upgrade)) return Refuse(upgrade);

    KindOf(upgrade).report();
    const UpgradeButton& button = ButtonOf(upgrade);
    tween::Kill(button.button->node);
    // A bump cut short would leave the button at an odd size, and quick presses would build on it.
    button.button->node.SetLocalScale(1);
    motions::Bump(button.button->node, -0.1f);
    _gameResourcesController->AddCoins(-price);
    std::invoke(KindOf(upgrade).setPrice, *_gameUpgradesController,
                Extensions::SaturatingAdd(price, button.upgradeStepCost));
    _gameUpgradesController->Save();
    // By now the coins are paid and the next price is set, so the listeners see both. UpdateUI has
    // to follow them, since their work can change the limits that it tests.
    button.upgradeEvent->OnEventRaised();
    UpdateUI();
}

void UpgradesController::Refuse(Upgrade upgrade) {
    Node& button = ButtonOf(upgrade).button->node;
    // The turns below are relative, so a wiggle that was interrupted must be stopped and its tilt
    // undone first, or the button would stay crooked.
    StateOf(upgrade).buttonRotateSeq.Kill();
    button.SetRotation(kNoRotation);
    const Sequence wiggle(this);
    // Added up, these take the button to -5, 0, 5 and back to 0 degrees, in 0.3 seconds.
    for (const float angle : {-5.0f, 5.0f, 5.0f, -5.0f}) {
        wiggle.Append(tween::LocalRotate(button, {0, 0, angle}, 0.075f).SetRelative());
    }
    StateOf(upgrade).buttonRotateSeq = wiggle;
}

// Changes only the looks and the flag. The button control itself stays enabled, so a press on an
// inactive one still reaches Buy and gets the wiggle.
void UpgradesController::SetButtonActive(Upgrade upgrade, bool active) {
    const UpgradeButton& button = ButtonOf(upgrade);
    button.buttonIcon->sprite = active ? button.buttonActive : button.buttonInactive;
    button.icon->sprite = active ? button.iconActive : button.iconInactive;
    button.upgradeCostText->color = active ? _baseColor : _inactiveColor;
    StateOf(upgrade).isButtonActive = active;
}
