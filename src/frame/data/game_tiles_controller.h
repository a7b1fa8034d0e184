#pragma once

#include "frame/data/data_controller.h"

// The type of every cell of the map.
class GameTilesController : public DataController {
public:
    engine::Event<> OnTilesChanged;

    void Initialize() override;
    // Only marks the record: the file is written by the next ISaveLoadSystem::Save.
    using DataController::Save;

    // Ask each time; don't keep the reference.
    SaveLoadSystem::TileDictionary& Tiles() { return _tiles.Get(); }
    void SetTiles(SaveLoadSystem::TileDictionary tiles) { Set(*_tiles.live, std::move(tiles)); }

private:
    void WriteBack() override;

    Shared<SaveLoadSystem::TileDictionary> _tiles;
};
