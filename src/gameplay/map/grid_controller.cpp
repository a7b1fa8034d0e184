/*
 * Builds the playable map when the level starts and rebuilds its road whenever the rebuild event
 * reaches it. Construct and Inject hand over the collaborators that Init uses. Init indexes the
 * cells, loads their saved types and traces a loop, or falls back on the scene's own types.
 * RebuildRoad classifies the road cells again, traces, lays the pieces, moves what lay on the old
 * road, checks for the win and saves. The cell types are the shared state from which the cell
 * lists are derived, so the lists are made again after types change.
 */
#include "gameplay/map/grid_controller.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "frame/data/game_buildings_controller.h"
#include "frame/data/game_progress_controller.h"
#include "frame/data/game_tiles_controller.h"
#include "frame/helpers/event_channels.h"
#include "gameplay/map/grid_object.h"
#include "gameplay/map/neighbours_checker.h"
#include "ui/menu_ui.h"

using namespace engine;

namespace {

constexpr float kFogScalePerUnit = 0.125f;
constexpr float kFogStartTime = 0.1f;
constexpr float kFogGrowTime = 3;

bool HasCellsAllRound(const GridObject* cell) {
    // The offsets run row by row: i = 0 gives (-1, 0, -1), i = 4 the zero offset, i = 5 gives (1,
    // 0, 0) and i = 8 gives (1, 0, 1).
    for (int i = 0; i < 9; ++i) {
        if (!cell->neighboursChecker->GetNeighbourAt({i % 3 - 1, 0, i / 3 - 1})) return false;
    }
    return true;
}

// Classification never leaves a cell so, and no cell becomes blocked in play.
bool IsInternalBesideWall(const GridObject* cell) {
    return cell->type == GridObjectType::Internal && cell->neighboursChecker->CountBlocked() > 0;
}

}  // namespace

void GridController::Construct(GameProgressController& gameProgressController, MenuUI& menuUI) {
    _gameProgressController = gameProgressController;
    _menuUI = menuUI;
}

void GridController::Inject(SaveLoadSystem::ISaveLoadSystem& saveLoadSystem,
                            GameTilesController& gameTilesController,
                            GameBuildingsController& gameBuildingsController) {
    _saveLoadSystem = saveLoadSystem;
    _gameTilesController = gameTilesController;
    _gameBuildingsController = gameBuildingsController;
}

void GridController::Init() {
    delay = saveDelay;
    IndexCells();
    // GenerateMap runs only if the tiles fit. It classifies only until the first rebuild has set
    // the flag; after that the saved types stand and are merely traced.
    if (!LoadTiles() || !GenerateMap(!_gameProgressController->LevelGeneratedFirstTime())) {
        Log::Warning("The saved tiles don't fit this level, so it starts from its own map");
        DropTiles();
        if (!GenerateMap(true)) throw std::runtime_error("The level's map has no road loop");
    }
    SpawnRoadPrefabs();
    ScaleFog(kFogStartTime);
}

std::string GridController::FindFlaw() {
    IndexCells();
    // IndexCells keeps the first cell at a position and drops later ones from the map, so a
    // duplicate shows as a smaller count.
    if (cells.size() != spawnedCells.size()) return "two cells have the same position";
    if (!heater) return "there is no cell at the centre";
    // The result is ignored, since the checks below look at what it left behind and can name the
    // reason.
    GenerateMap(true);
    const auto inCentreColumn = [this](const GridObject* c) {
        return c->placeInGrid.x == heater->placeInGrid.x;
    };
    if (std::ranges::none_of(roadParts, inCentreColumn)) {
        return "no open cell of the centre column is next to a resource";
    }
    if (_loop.empty()) return "the open cells next to resources form no loop round the centre";
    if (internalCells.empty()) return "the road encloses no open cell";
    const auto atEdge = std::ranges::find_if_not(roadParts, HasCellsAllRound);
    if (atEdge != roadParts.end()) return "the road cell " + (*atEdge)->id + " lacks cells round it";
    return {};
}

void GridController::RebuildRoad() {
    // Kept for MoveResourceParts, which needs the old road after ClearMainRoad has emptied the
    // current one.
    oldRoad = mainRoad;
    const Cells oldLoop = _loop;
    for (GridObject* cell : _labelledCells) cell->costText->node.SetActive(false);
    ClearMainRoad();
    roadParts = CellsOfType(GridObjectType::Road);
    AnaluseCells();
    std::erase_if(isthmuses, [](const GridObject* cell) { return cell->type != GridObjectType::Isthmus; });
    // The second pass drops the cells that the first turned Internal. It also lets SetAsRoad
    // notice linked neighbours that changed only after their own neighbour had been classified.
    AnaluseCells();
    if (!TraceRoad()) {
        Log::Error("No road loop can be traced, so the road stays as it was");
        RestoreLoop();
    }
    SpawnRoadPrefabs();
    for (GridObject* cell : RoadParts()) cell->ClearRoad();
    // The new loop must be set by now, because IsOnLoop decides which parts and zones have to
    // move.
    MoveResourceParts(oldLoop);
    // Comes before Save, so that cells locked by a win are saved as Locked.
    CheckForLevelComplete();
    ListInternalCells();
    ScaleFog(kFogGrowTime);
    OnRoadUpdated.Raise();
    Save();
    // From the first rebuild on, the next Init skips classification and LoadTiles insists on a
    // saved tile for every cell.
    if (!_gameProgressController->LevelGeneratedFirstTime()) {
        _gameProgressController->SetLevelGeneratedFirstTime(true);
    }
}

void GridController::CheckForLevelComplete() {
    // Starts from the cells that counted at the level's start and drops those that have changed
    // type. A used-up cell that keeps its Resource type has been taken out of startResources by
    // RemoveResourceFromCell.
    currentResources = startResources;
    std::erase_if(currentResources, [](const GridObject* c) { return c->type != GridObjectType::Resource; });
    if (!currentResources.empty()) return;
    // A used-up cell that couldn't open gets its resource back at the next load, which would undo the win. As
    // a wall it doesn't, and the road is traced just the same.
    for (GridObject* cell : CellsOfType(GridObjectType::Resource)) cell->SetAsLocked();
    WinUI();
}

void GridController::WinUI() {
    // A reward screen pays whenever it is shown.
    if (std::exchange(_isWon, true)) return;
    _gameCanvas->node.SetActive(false);
    _menuUI->ShowWinUI();
}

GridObject* GridController::GetCell(Vector3Int pos) const {
    const auto found = cells.find(pos);
    return found == cells.end() ? nullptr : found->second;
}

// With x and z from 0 to 1020 and y at 0, no two positions share a hash: x = 5, z = 3 gives 3 *
// 1021 + 5 = 3068. Negative coordinates wrap round as unsigned numbers, which still gives equal
// positions equal hashes.
std::size_t GridController::PositionHash::operator()(Vector3Int pos) const {
    constexpr std::size_t kStride = 1021;
    return (static_cast<std::size_t>(pos.y) * kStride + static_cast<std::size_t>(pos.z)) * kStride +
           static_cast<std::size_t>(pos.x);
}

void GridController::OnEnable() {
    _rebuildRoadEvent->AddEventListener(this, &GridController::RebuildRoad);
}

void GridController::OnDisable() {
    _rebuildRoadEvent->RemoveEventListener(this, &GridController::RebuildRoad);
}

void GridController::IndexCells() {
    // A width and length of 100 put the centre at x = 50, z = 50. The height is ignored below, and
    // the first match becomes the heater.
    const Vector2Int centre(RoundToInt(width / 2), RoundToInt(length / 2));
    cells.reserve(spawnedCells.size());
    for (GridObject* cell : spawnedCells) {
        cells.emplace(cell->placeInGrid, cell);
        // Must come before Load, as Init records the type that the scene gave the cell.
        cell->Init();
        if (cell->costText) _labelledCells.push_back(cell);
        if (!heater && Vector2Int(cell->placeInGrid.x, cell->placeInGrid.z) == centre) heater = cell;
    }
}

// False if playing this level can't have left those tiles.
bool GridController::LoadTiles() {
    const std::size_t savedCount = _gameTilesController->Tiles().Count();
    // Before the first rebuild a partial or empty save is fine, because Load adds the tiles that
    // are missing.
    if (_gameProgressController->LevelGeneratedFirstTime() && savedCount != spawnedCells.size()) return false;
    _gameTilesController->Tiles().Reserve(spawnedCells.size());
    for (GridObject* cell : spawnedCells) cell->Load();
    // Worked out once, after all cells have loaded: a map without a Resource cell counts as won,
    // and only then may a resource cell have been saved as Locked.
    const auto fits = [isWon = CellsOfType(GridObjectType::Resource).empty()](const GridObject* cell) {
        return cell->CanBecome(cell->type, isWon);
    };
    // Load has added an entry for each cell without one, so a larger count means saved ids that
    // belong to no cell here.
    return _gameTilesController->Tiles().Count() == spawnedCells.size() &&
           std::ranges::all_of(spawnedCells, fits) &&
           std::ranges::none_of(spawnedCells, IsInternalBesideWall);
}

void GridController::DropTiles() {
    ClearMainRoad();
    // An empty loop also lets the next trace choose the driving direction afresh.
    SetLoop({});
    _gameTilesController->Tiles().Clear();
    for (GridObject* cell : spawnedCells) {
        cell->RestoreSceneType();
        // The dictionary was just cleared, and RestoreSceneType has marked the cell as not stored,
        // so this writes the entry again.
        cell->Save();
        cell->prevoiusRoadPart = cell->nextRoadPart = nullptr;
    }
    _gameTilesController->Save();
    _gameBuildingsController->Buildings().Clear();  // written together with the flag
    _gameProgressController->SetLevelGeneratedFirstTime(false);
}

// False if the cells make no level.
bool GridController::GenerateMap(bool classify) {
    for (GridObject* cell : spawnedCells) {
        // An index of -1 marks a cell that no trace has placed; SpawnRoadPrefabs passes over it.
        cell->IndexInRoad = -1;
        if (classify) cell->AnalyzeCell();
    }
    roadParts = CellsOfType(GridObjectType::Road);
    isthmuses = CellsOfType(GridObjectType::Isthmus);
    startResources = CellsOfType(GridObjectType::Resource);
    if (!heater || !TraceRoad()) return false;
    ListInternalCells();
    // ScaleFog takes the last internal cell, so a map without one is refused here.
    return !internalCells.empty();
}

void GridController::AnaluseCells() {
    // Filtering comes first, so cells that this pass turns Internal stay in the list until the
    // next call. TraceRoad filters its starts by type for that reason.
    std::erase_if(roadParts, [](const GridObject* cell) { return cell->type != GridObjectType::Road; });
    for (GridObject* cell : roadParts) cell->AnalyzeCell();
}

GridController::Cells GridController::CellsOfType(GridObjectType type) const {
    Cells found;
    std::ranges::copy_if(spawnedCells, std::back_inserter(found),
                         [type](const GridObject* cell) { return cell->type == type; });
    return found;
}

void GridController::ListInternalCells() {
    internalCells = CellsOfType(GridObjectType::Internal);
    // Squared distance gives the same order as distance, and the stable sort keeps map order among
    // equals.
    std::ranges::stable_sort(internalCells, {}, [centre = heater->node.Position()](const GridObject* cell) {
        return SqrDistance(cell->node.Position(), centre);
    });
}

void GridController::ScaleFog(float duration) {
    // The list is sorted by distance, so its last cell is the farthest. The list must not be
    // empty. A reach of 40 gives a scale of 5.
    const float reach = glm::distance(heater->node.Position(), internalCells.back()->node.Position());
    tween::Scale(*_fogTransform, {reach * kFogScalePerUnit, 1, reach * kFogScalePerUnit}, duration);
}

void GridController::Save() {
    for (GridObject* cell : spawnedCells) cell->Save();
    // Stopping the pending save lets rebuilds in quick succession share one: with a delay of 0.1,
    // rebuilds at 0 and 0.05 seconds lead to a single save at about 0.15.
    saveCoroutine.Stop();
    _gameTilesController->Save();
    saveCoroutine = StartRoutine(SaveAfterDelay());
}

Routine GridController::SaveAfterDelay() {
    co_await Seconds(delay);
    _saveLoadSystem->Save();
}
