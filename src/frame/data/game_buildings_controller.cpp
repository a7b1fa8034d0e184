#include "frame/data/game_buildings_controller.h"

void GameBuildingsController::Initialize() {
    _buildings.live = _saveLoadSystem->Data().BuildingsData.buildings;
    SaveOn(OnChanged);
}

void GameBuildingsController::WriteBack() {
    auto& data = _saveLoadSystem->Data();
    data.IsChanged = true;
    data.BuildingsData.buildings = _buildings.live;
    _saveLoadSystem->Save();
}
