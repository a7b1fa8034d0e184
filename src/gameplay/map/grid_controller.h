#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/grid_layout.h"
#include "engine/scene/template.h"
#include "frame/save/save_load_system.h"
#include "gameplay/fwd.h"

// Owns the map: restores it, traces the road loop over it, traces it again whenever a resource is used up,
// and notices the win.
class GridController : public engine::Component {
public:
    using Cells = std::vector<GridObject*>;

    // In cells. Their halves give the centre cell.
    float width = 100;
    float length = 100;
    bool isHexes = false;
    Cells spawnedCells;  // in the order of every pass over the map
    float saveDelay = 0.1f;
    engine::Ref<RoadsPrefabsHolder> prefabsHolder;
    engine::Ref<UpgradesController> upgradesController;
    engine::Ref<engine::Canvas> _gameCanvas;
    engine::Ref<engine::Node> _fogTransform;
    ChannelPtr _rebuildRoadEvent;
    GridObject* centerPoint = nullptr;

    // For laying a level out.
    engine::GridLayout grid;
    engine::Template<GridObject> gridVisual;
    engine::Ref<engine::Node> cellsParrent;
    engine::Ref<engine::Node> terrianParrent;
    std::vector<engine::Ref<engine::Node>> spawnedTerrain;
    engine::Ref<TerrainPrefabsHolder> terrainPrefabsHolder;

    // Nothing uses these two: the road is laid within one frame.
    bool _isFinishedBuildingRoad = true;
    engine::RoutineHandle _spawnRoadCoroutine;

    // The cells that must be cleared to win.
    Cells startResources;
    engine::Event<> OnRoadUpdated;

    void Construct(GameProgressController& gameProgressController, MenuUI& menuUI);
    void Inject(SaveLoadSystem::ISaveLoadSystem& saveLoadSystem, GameTilesController& gameTilesController,
                GameBuildingsController& gameBuildingsController);
    void Init();
    // Instead of Init, on a map that is not in play: classifies and traces it, and says what keeps it from
    // being a level. Empty if nothing does. It needs neither an engine nor saves.
    std::string FindFlaw();

    void RebuildRoad();
    // Shows the win screen if no start resource is left; once a level.
    void CheckForLevelComplete();
    void WinUI();
    bool IsWon() const { return _isWon; }
    engine::Routine SpawnRoadPrefabsRoutine();

    // Null where there is none.
    GridObject* GetCell(engine::Vector3Int pos) const;
    GridObject* StartOfRoad() const { return firstRoadChunk; }
    // The centre cell.
    GridObject* Heater() const { return heater; }
    GridObject* CenterPoint() const { return centerPoint; }

    // The cells that the train drives over, from the start cell on.
    const Cells& Loop() const { return _loop; }
    // The trace's own record, with the start cell last. After a dead end it also has repeats, and cells that
    // were abandoned.
    const Cells& MainRoad() const { return mainRoad; }
    void AddToMainRoad(GridObject& cell);
    bool ContainsInMainRoad(const GridObject& cell) const;
    // The Road cells that are not in the main road.
    Cells RoadParts() const;
    const Cells& Isthmuses() const { return isthmuses; }
    // Nearest to the centre first.
    const Cells& InternalCells() const { return internalCells; }
    // As of the last win check.
    const Cells& CurrentResources() const { return currentResources; }

    // The first of the nearest; null if there are no cells.
    static GridObject* Nearest(const Cells& among, engine::Vec3 point);
    static Cells WithoutZone(Cells cells);

private:
    struct PositionHash {
        std::size_t operator()(engine::Vector3Int pos) const;
    };

    void OnEnable() override;
    void OnDisable() override;

    // In grid_controller.cpp: the map and its saves.
    void IndexCells();
    bool LoadTiles();
    void DropTiles();
    bool GenerateMap(bool classify);
    void AnaluseCells();
    Cells CellsOfType(GridObjectType type) const;
    void ListInternalCells();
    void ScaleFog(float duration);
    void Save();
    engine::Routine SaveAfterDelay();

    // In grid_road.cpp: the loop and what lies on it.
    bool TraceRoad();
    bool TraceFrom(GridObject& start);
    void ClearMainRoad();
    void SetLoop(Cells loop);
    void RestoreLoop();
    void SpawnRoadPrefabs();
    void MoveResourceParts(const Cells& oldLoop);
    GridObject* PickNewCell(const Cells& joined, const Cells& others, const GridObject& from) const;

    engine::Ref<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<GameTilesController> _gameTilesController;
    engine::Ref<GameBuildingsController> _gameBuildingsController;
    engine::Ref<GameProgressController> _gameProgressController;
    engine::Ref<MenuUI> _menuUI;

    std::unordered_map<engine::Vector3Int, GridObject*, PositionHash> cells;
    GridObject* firstRoadChunk = nullptr;
    GridObject* heater = nullptr;
    Cells roadParts;  // those on the road stay in it, to spare the trace a search at each step
    Cells mainRoad;
    Cells oldRoad;
    Cells _loop;
    bool _isClockwise = true;
    Cells _strandedZones;  // off the loop, with a zone for which the loop had no room
    Cells isthmuses;
    Cells internalCells;
    Cells currentResources;
    Cells _labelledCells;  // those that have a cost text
    bool _isWon = false;
    float delay = 0;  // saveDelay as it was at the level's start
    engine::RoutineHandle saveCoroutine;
};
