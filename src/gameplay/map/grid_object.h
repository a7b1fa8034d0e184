#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "frame/save/save_data.h"
#include "gameplay/fwd.h"
#include "gameplay/map/road_chunk.h"

// One cell of the map. Cells and their grid last as long as the level, so they point at each other plainly.
class GridObject : public engine::Component {
public:
    GridObjectType type = GridObjectType::Empty;
    std::string id;
    GridController* grid = nullptr;
    engine::Vector3Int placeInGrid{0};
    NeighboursChecker* neighboursChecker = nullptr;
    engine::Ref<engine::Node> _terrainTransform;
    engine::Template<engine::ParticleSystem> _warmingParticle;

    // What the road trace adds to this cell's score.
    int mainAditionalCost = 2;
    int secondaryAditionalCost = 1;
    int leftNeighboutCost = 1;
    int rightNeighboutCost = -5;
    int forwardNeighboutCost = -3;
    int isolatedAditionalCost = 1;

    // Aids for laying a level out, hidden in play. A cell may do without them.
    engine::SpritePtr emptyVisuals, roadVisauls, resoucesVisual, blockedVisuals, lockerVisuals;
    engine::Ref<engine::Image> spriteRenderer;
    engine::Ref<engine::Image> hexSpriteRederer;
    engine::Ref<engine::Text> costText;

    // Written by the trace. A cell that has left the loop keeps its last links and index.
    GridObject* prevoiusRoadPart = nullptr;
    GridObject* nextRoadPart = nullptr;
    int IndexInRoad = -1;
    int cost = 0;
    bool isOddRow = false;  // the column is odd
    bool isExcludedThisItteration = false;

    // What is on the cell.
    engine::Ref<RoadChunk> RoadPrefab;
    RoadType currentRoadType = RoadType::None;
    std::vector<engine::Ref<ResourcePart>> resourceParts;
    engine::Ref<DropZone> dropZone;
    engine::Ref<Building> building;

    void Construct(GameTilesController& gameTilesController);
    void Init();

    bool IsBlocked() const;
    // The train drives over it. The road list also holds cells that the trace abandoned; they don't count.
    bool IsOnLoop() const { return _isOnLoop; }

    void Load();
    void Save();
    // Play could have turned the cell, as the level has it, into that type.
    bool CanBecome(GridObjectType savedType, bool isLevelWon) const;
    // Undoes Load.
    void RestoreSceneType();

    GridObjectType AnalyzeCell();
    void SetAsInternal();
    void SetAsRoad();
    void RemoveResourceFromCell();

    // The trace, in road_trace.cpp. Both tell whether the loop was closed.
    bool SetAsStartOfRoad();
    bool FindNextRoadPart();
    void SetCost(engine::Vector3Int previousCell);

    // Where a road piece rests on this cell.
    engine::Vec3 RoadPosition() const;
    void SpawnRoadPreafab();
    void ClearRoad();
    void PlayLandingAnimation();

    // To the warm look, and to the cold one.
    void MoveTerrainDown() { SetWarm(true); }
    void MoveTerrainUp() { SetWarm(false); }
    // The cell is warm.
    bool IsTerrainUp() const { return _isTerrainUp; }
    float DissolveValue() const { return _dissolveValue; }
    void SetDissolveValue(float value);

    // For laying a level out.
    void SetValues(GridController& owner, engine::Vector3Int place, bool isOdd);
    void ResetForEditor() { ResetCell(); }
    void ResetCell() { SetType(GridObjectType::Empty, emptyVisuals); }
    void SetAsLocked() { SetType(GridObjectType::Locked, lockerVisuals); }
    void SetAsResource();
    void SetAsIsthmus() {}
    void SetAsStart() {}
    void TryRemoveIsthmus();

private:
    friend class GridController;

    void SetType(GridObjectType newType, const engine::SpritePtr& marker);
    void ShowMarker(const engine::SpritePtr& marker);
    void SetWarm(bool warm);
    GridObject* BestContinuation();
    int TurnsAfterStepTo(const GridObject& next) const;
    void LinkTo(GridObject& next);

    engine::Ref<GameTilesController> _gameTilesController;
    TileSaveData _saveData;
    bool _isStored = false;  // the tile dictionary holds _saveData
    GridObjectType _sceneType = GridObjectType::Empty;

    bool _isInMainRoad = false;
    bool _isOnLoop = false;
    int _turns = 0;  // how often the trace had gone clockwise round the centre when it got here

    engine::Ref<engine::MeshRenderer> _terrainRenderer;
    engine::PropertyBlock _materialPropertyBlock;
    float _dissolveValue = 0;
    bool _isTerrainUp = false;
    engine::Tween seq;
};
