#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/fwd.h"

enum class Upgrade { Add, Merge, Speed, Capacity };

inline constexpr std::array kUpgrades{Upgrade::Add, Upgrade::Merge, Upgrade::Speed, Upgrade::Capacity};

// What the scene sets for one upgrade.
struct UpgradeButton {
    int upgradeStartCost = 0;  // as in a new save
    int upgradeStepCost = 5;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> upgradeCostText;
    engine::Ref<engine::Image> buttonIcon;  // the face
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> coinIcon;  // hidden at the limit; the merge has none
    engine::SpritePtr buttonActive, buttonInactive;
    engine::SpritePtr iconActive, iconInactive;
    ChannelPtr upgradeEvent;  // its listeners carry the upgrade out
};

// The upgrade panel, and the way by which every coin earned in a level arrives.
class UpgradesController : public engine::Component {
public:
    engine::Color _baseColor = engine::kWhite;
    engine::Color _inactiveColor = engine::kWhite;
    UpgradeButton _addButton{.upgradeStartCost = 10};
    UpgradeButton _mergeButton{.upgradeStartCost = 15};
    UpgradeButton _speedButton{.upgradeStartCost = 20};
    UpgradeButton _capacityButton{.upgradeStartCost = 25};
    engine::Ref<ItemStack> _itemStack;
    engine::Ref<StartTutorialController> _startTutorialController;

    void Construct(GameResourcesController& gameResourcesController,
                   GameUpgradesController& gameUpgradesController);
    void Init(TrainStatsController& trainStatsController);

    UpgradeButton& ButtonOf(Upgrade upgrade);
    // A press buys only while the button is active.
    bool IsButtonActive(Upgrade upgrade) const {
        return _states[static_cast<std::size_t>(upgrade)].isButtonActive;
    }
    int Price(Upgrade upgrade) const;

    // One coin.
    void AddCoins();
    void UpgradeAdd() { Buy(Upgrade::Add); }
    void UpgradeMerge() { Buy(Upgrade::Merge); }
    void UpgradeSpeed() { Buy(Upgrade::Speed); }
    void UpgradeCapacity() { Buy(Upgrade::Capacity); }
    void UpdateUI();

    // For the tutorial. These hold until the next UpdateUI.
    void DisableAllButtons();
    void EnableOnlyAddButton();
    void EnableOnlyMergeButton();

private:
    struct ButtonState {
        bool isButtonActive = false;
        engine::Tween buttonRotateSeq;
    };

    void OnDisable() override;
    template <class Visit>
    void ForEachSubscription(Visit visit);
    ButtonState& StateOf(Upgrade upgrade) { return _states[static_cast<std::size_t>(upgrade)]; }
    int PurchasesOf(Upgrade upgrade);
    bool IsAtLimit(Upgrade upgrade) const;
    void Buy(Upgrade upgrade);
    void Refuse(Upgrade upgrade);
    void SetButtonActive(Upgrade upgrade, bool active);

    engine::Ref<GameResourcesController> _gameResourcesController;
    engine::Ref<GameUpgradesController> _gameUpgradesController;
    engine::Ref<TrainStatsController> _trainStatsController;
    std::array<ButtonState, kUpgrades.size()> _states;
};
