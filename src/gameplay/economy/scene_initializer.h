#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/fwd.h"

// Starts a level. Nothing in it initialises itself: each finds here what the earlier ones have built.
class SceneInitializer : public engine::Component {
public:
    engine::Ref<StartTutorialController> _startTutorialController;
    engine::Ref<UpgradesController> _upgradesController;
    engine::Ref<GridController> gridController;
    engine::Ref<TrainStatsController> trainStatsController;
    engine::Ref<TrainMovementController> _trainMovementController;
    std::vector<engine::Ref<TrainMovement>> _trainMovements;  // the head first
    engine::Ref<GeneratorMovement> generatorMovement;
    engine::Ref<DropZone> _dropZone;  // the fuel post
    std::vector<engine::Ref<Building>> _buildings;
    engine::Ref<Heater> _heater;
    engine::Ref<XPController> _xpController;

private:
    void Start() override;
};
