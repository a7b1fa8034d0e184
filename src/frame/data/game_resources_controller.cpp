/*
 * Keeps the coin balance, announces its changes and copies it back into the save record.
 */
#include "frame/data/game_resources_controller.h"

#include "frame/helpers/extensions.h"

void GameResourcesController::Initialize() {
    _coins = _saveLoadSystem->Data().Resources.Coins;
    OnResourcesChanged.Raise();
    SaveOn(OnResourcesChanged);
}

void GameResourcesController::AddCoins(int amount) {
    SetCoins(Extensions::SaturatingAdd(_coins, amount));
}

void GameResourcesController::CreditReward(int amount) {
    _coins = Extensions::SaturatingAdd(_coins, amount);
    OnResourcesChanged.Raise();
    // During a shut-out the Save hooked to the event does nothing, so the reward is written here.
    // Otherwise the event has already saved it.
    if (OutgoingLevel::IsShutOut()) WriteBack();
}

void GameResourcesController::WriteBack() {
    auto& data = _saveLoadSystem->Data();
    data.IsChanged = true;
    data.Resources.Coins = _coins;
    _saveLoadSystem->Save();
}
