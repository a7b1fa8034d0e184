/*
 * Copies the prices and stats out of the upgrades record and back, while the carriages stay shared
 * with it by pointer.
 */
#include "frame/data/game_upgrades_controller.h"

void GameUpgradesController::Initialize() {
    const auto& saved = _saveLoadSystem->UpgradesData().UpgradesData;
    _carriages.live = saved.carriages;
    _speed = saved.speed;
    _capacity = saved.capacity;
    _addCost = saved.addCost;
    _mergeCost = saved.mergeCost;
    _speedCost = saved.speedCost;
    _capacityCost = saved.capacityCost;
    SaveOn(OnChanged);
}

void GameUpgradesController::WriteBack() {
    auto& data = _saveLoadSystem->UpgradesData();
    data.IsChanged = true;
    // Filled by position, so the four costs must keep the order of the record's fields.
    data.UpgradesData = {_speed, _capacity, _carriages.live, _addCost, _mergeCost, _speedCost, _capacityCost};
    _saveLoadSystem->Save();
}
