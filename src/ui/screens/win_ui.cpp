/*
 * Runs the win screen and the step to the next level. A press on the continue button hides the
 * screen, tells the listeners, and then hands the reset and the level change to the save system as
 * one action.
 */
#include "ui/screens/win_ui.h"

#include "engine/render/particle_system.h"
#include "engine/ui/controls.h"
#include "frame/data/data_controllers.h"
#include "frame/helpers/taptic.h"

namespace Orvik::UI {

void WinUI::Construct(GameProgressController& progress, GameTilesController& tiles,
                      GameBuildingsController& buildings, GameUpgradesController& upgrades,
                      GameResourcesController& resources, SaveLoadSystem::ISaveLoadSystem& saveLoadSystem) {
    _progressController = progress;
    _tilesController = tiles;
    _buildingsController = buildings;
    _upgradesController = upgrades;
    _resourcesController = resources;
    _saveLoadSystem = saveLoadSystem;
}

void WinUI::Init() {
    BaseEndScreenUI::Init();
    continueButton->OnClick.Add(this, &WinUI::OnContinueButtonClicked);
}

void WinUI::Show() {
    BaseEndScreenUI::Show();
    continueButton->interactable = true;
    PlayEffects();
}

void WinUI::Hide() {
    BaseEndScreenUI::Hide();
    // A screen that is fading out must not count as unanswered, or MenuUI would dismiss it again.
    continueButton->interactable = false;
}

void WinUI::PlayEffects() {
    for (const auto& effect : effects) effect->Play();
}

void WinUI::OnContinueButtonClicked() {
    // The next level could not start now, and the reset alone would throw the win away.
    if (_progressController->IsLoading()) return;
    Taptic::Selection();
    Hide();
    // Raised before the level change, so MenuUI has already brought the level UI back when that
    // begins.
    OnContinueButton.Raise();
    _saveLoadSystem->SaveTogether([this] { StartNextLevel(); });
}

void WinUI::StartNextLevel() {
    // The record may still hold an earlier number than the level that was won.
    const int level = _progressController->CurrentLevel();
    _saveLoadSystem->Reset();
    _tilesController->Initialize();
    _buildingsController->Initialize();
    _upgradesController->Initialize();
    _resourcesController->Initialize();
    _progressController->Initialize();
    // Set after the reset and Initialize, so NextLevel goes on from the level that was won: after
    // a win on 7, the number is put back to 7 and then advanced.
    _progressController->SetCurrentLevel(level);
    _progressController->NextLevel();
}

}  // namespace Orvik::UI
