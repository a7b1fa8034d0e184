/*
 * Shares the record's tile dictionary by pointer, so edits reach it at once and saving only flags
 * it.
 */
#include "frame/data/game_tiles_controller.h"

void GameTilesController::Initialize() {
    _tiles.live = _saveLoadSystem->TilesData().TilesData.tiles;
    SaveOn(OnTilesChanged);
}

void GameTilesController::WriteBack() {
    auto& data = _saveLoadSystem->TilesData();
    data.IsChanged = true;
    data.TilesData.tiles = _tiles.live;
}
