#include "frame/data/game_buildings_controller.h"

#include "frame/save/save_format.h"

void GameBuildingsController::Initialize() {
    _buildings.live = _saveLoadSystem->Data().BuildingsData.buildings;
    SaveOn(OnChanged);
}

// Only a file that someone else filled to the bound has no room for this level's buildings. Its oldest
// entries make way, so that the next start reads the file again.
void GameBuildingsController::WriteBack() {
    auto& buildings = *_buildings.live;
    if (buildings.Count() > SaveLoadSystem::kMostEntries) {
        std::size_t dropped = buildings.Count() - SaveLoadSystem::kMostEntries;
        SaveLoadSystem::BuildingDictionary newest;
        for (const auto& [name, finished] : buildings) {
            if (dropped > 0)
                --dropped;
            else
                newest[name] = finished;
        }
        buildings = std::move(newest);
    }
    auto& data = _saveLoadSystem->Data();
    data.IsChanged = true;
    data.BuildingsData.buildings = _buildings.live;
    _saveLoadSystem->Save();
}
