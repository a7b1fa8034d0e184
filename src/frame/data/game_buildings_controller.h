#pragma once

#include "frame/data/data_controller.h"

// The finished buildings of the current level.
class GameBuildingsController : public DataController {
public:
    engine::Event<> OnChanged;

    void Initialize() override;
    using DataController::Save;

    // Ask each time; don't keep the reference.
    SaveLoadSystem::BuildingDictionary& Buildings() { return _buildings.Get(); }
    void SetBuildings(SaveLoadSystem::BuildingDictionary buildings) {
        Set(*_buildings.live, std::move(buildings), OnChanged);
    }

private:
    void WriteBack() override;

    Shared<SaveLoadSystem::BuildingDictionary> _buildings;
};
