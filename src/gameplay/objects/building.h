#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "gameplay/fwd.h"

// Shows up as a site once the road has enclosed its cells, is built from delivered parts, and then earns
// coins while all its cells are warm. The saves know it by its node's name. Its first child stays when it is
// finished; the others are the site.
class Building : public engine::Component {
public:
    int _totalResourceNumber = 100;
    engine::Ref<GridController> gridController;
    engine::Ref<UpgradesController> _upgradesController;
    engine::LayerMask _hitLayer = 0;
    engine::Ref<engine::BoxCollider> _boxCollider;  // it stands on the cells below this box
    engine::Ref<engine::Renderer> _renderer;
    engine::Template<FractureController> _fractureController;
    engine::Template<Flicker> _endBuilding;
    engine::Curve _scaleAnimationCurve;
    engine::Template<engine::ParticleSystem> _buildParticle;
    engine::Ref<ItemStack> _itemStack;
    engine::Ref<engine::Text> _progressText;
    engine::Template<DropZoneBuilding> _dropZone;
    engine::LayerMask roadsLayer = 0;
    engine::Template<Coin> _coin;
    bool _isStaticBuilding = false;  // it only shows up

    void Construct(GameBuildingsController& gameBuildingsController,
                   TrainMovementController& trainMovementController);
    void Init();

    bool IsFinished() const { return static_cast<bool>(_endBuildingFlicker); }
    bool IsEarning() const { return _scaleSequence.IsActive(); }

    void CheckCells();
    // The nearest road piece, or null.
    RoadChunk* CheckForRoad() const;
    void SpawnEndBuilding();
    // Each does nothing unless the building is finished and in the other state.
    void StartWorkAnimation();
    void StopWorkAnimation();

private:
    void OnEnable() override;
    bool IsOnRecord() const;
    void Restore();
    void Reveal();
    void PlaceDropZone();
    engine::Routine SpawnEndBuildingCoroutine(float delay);
    void PlayWorkAnimation();
    void SpawnCoin();

    engine::Ref<GameBuildingsController> _gameBuildingsController;
    engine::Ref<TrainMovementController> _trainMovementController;
    std::vector<GridObject*> _cellObjects;
    float checkRadius = 0;
    bool _isSpawned = false;
    bool _lacksDropZone = false;
    bool _isWorking = false;
    engine::Tween _scaleSequence;
    engine::RoutineHandle _workCoroutine;
    engine::Ref<Flicker> _endBuildingFlicker;
};
