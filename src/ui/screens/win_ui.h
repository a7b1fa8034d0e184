/*
 * Declares the win screen, which the reward variants extend. Construct must supply the controllers
 * and the save system before the continue button is pressed, because the handler uses them
 * directly.
 */
#pragma once

#include "ui/screens/base_screens.h"

class GameBuildingsController;
class GameProgressController;
class GameResourcesController;
class GameTilesController;
class GameUpgradesController;

namespace SaveLoadSystem {
class ISaveLoadSystem;
}

namespace Orvik::UI {

// Ends a level: its button clears what belonged to that level and starts the next.
class WinUI : public BaseEndScreenUI {
public:
    engine::Ref<engine::Button> continueButton;
    // Played together at each Show.
    std::vector<engine::Ref<engine::ParticleSystem>> effects;

    // Raised once the hide has begun and before the next level is started.
    engine::Event<> OnContinueButton;

    void Construct(GameProgressController& progress, GameTilesController& tiles,
                   GameBuildingsController& buildings, GameUpgradesController& upgrades,
                   GameResourcesController& resources, SaveLoadSystem::ISaveLoadSystem& saveLoadSystem);

    void Show() override;
    void Hide() override;

protected:
    void Init() override;
    // BaseRewardWinUI also calls this when the player declines the offer, so both buttons lead on
    // in the same way.
    virtual void OnContinueButtonClicked();
    // LoseUI has a member of the same name, which lets RewardOffer handle either screen without
    // knowing its button.
    engine::Button& MainButton() const { return *continueButton; }

private:
    void PlayEffects();
    void StartNextLevel();

    engine::Ref<GameProgressController> _progressController;
    engine::Ref<GameTilesController> _tilesController;
    engine::Ref<GameBuildingsController> _buildingsController;
    engine::Ref<GameUpgradesController> _upgradesController;
    engine::Ref<GameResourcesController> _resourcesController;
    engine::Ref<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
};

}  // namespace Orvik::UI
