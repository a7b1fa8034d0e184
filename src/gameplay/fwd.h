/*
 * Lets headers name these classes in pointers, engine::Ref members and parameters without
 * including their definitions, which keeps includes from spreading or forming cycles. Code that
 * uses a member of one needs its full header. ChannelPtr works on a declaration alone because
 * shared_ptr accepts an incomplete type.
 */
#pragma once

#include <memory>

// Declarations for headers that only hold references to these classes.

class Building;
class CarriageMovement;
class Coin;
class DropZone;
class DropZoneBuilding;
class Flicker;
class FloatingText;
class FractureController;
class GeneratorMovement;
class GridController;
class GridObject;
class Heater;
class ItemStack;
class NeighboursChecker;
class Resource;
class ResourcePart;
class ResourcesCollider;
class RoadChunk;
class RoadsPrefabsHolder;
class StartTutorialController;
class TerrainPrefabsHolder;
class TrainMovement;
class TrainMovementController;
class TrainStatsController;
class UpgradesController;
class XPController;
class Zombie;

class GameBuildingsController;
class GameProgressController;
class GameResourcesController;
class GameTilesController;
class GameUpgradesController;
class InputSystem;
class MenuUI;
class SceneLoader;
class VoidEventChannelSO;

using ChannelPtr = std::shared_ptr<VoidEventChannelSO>;
