#pragma once

#include "content/level/effects.h"
#include "content/level/level.h"
#include "frame/helpers/event_channels.h"
#include "gameplay/fwd.h"

namespace content {

// What the builders of one level scene share: its controllers, which all exist before any is set up so that
// they can refer to each other, its channels and its effects.
struct Wiring {
    const Level& level;
    GridController& grid;
    TrainMovementController& drive;
    TrainStatsController& stats;
    TrainMovement& head;
    ItemStack& stack;
    UpgradesController& shop;
    XPController& xp;
    StartTutorialController& tutorial;
    Heater& heater;
    GeneratorMovement& generator;
    DropZone& fuelPost;

    ChannelPtr rebuildRoad = std::make_shared<VoidEventChannelSO>();
    ChannelPtr addCarriage = std::make_shared<VoidEventChannelSO>();
    ChannelPtr mergeCarriages = std::make_shared<VoidEventChannelSO>();
    ChannelPtr raiseSpeed = std::make_shared<VoidEventChannelSO>();
    ChannelPtr raiseCapacity = std::make_shared<VoidEventChannelSO>();
    engine::Template<Coin> coin = effects::CoinPopUp();
};

// The builders, each in the file of its subject.
void SetUpMap(engine::Node& root, const Wiring& wiring);
void SetUpRoads(engine::Node& root, const Wiring& wiring);
void SetUpResources(engine::Node& root, const Wiring& wiring);
void SetUpTrain(const Wiring& wiring);
void SetUpCameras(engine::Node& root, const Wiring& wiring);
void SetUpHeater(const Wiring& wiring);
std::vector<engine::Ref<Building>> AddBuildings(engine::Node& root, const Wiring& wiring);
void AddWorkbench(engine::Node& root, const Wiring& wiring);
// `screen` is the part of the level's canvas that is safe to use.
void SetUpHud(engine::Node& screen, const Wiring& wiring);
void SetUpTutorial(engine::Node& screen, const Wiring& wiring);

}  // namespace content
