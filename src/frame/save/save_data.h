#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/dictionary.h"

// The records of the three save files. Their names, and the names and order of their fields, are part of the
// file format.

enum class GridObjectType { Empty, Internal, Road, Resource, Locked, Isthmus, InitialTile };

struct TileSaveData {
    std::string tileId;
    GridObjectType tileType = GridObjectType::Empty;

    bool operator==(const TileSaveData&) const = default;
};

namespace SaveLoadSystem {

// A record shares these with its data controller.
using TileDictionary = engine::Dictionary<std::string, TileSaveData>;  // by cell id
using BuildingDictionary = engine::Dictionary<std::string, int>;       // a finished building's name to 1
using CarriageDictionary = engine::Dictionary<int, int>;               // place in the train to level

inline constexpr int kHighestCarriageLevel = 10;

struct ResourcesData {
    int Coins = 100;
    std::vector<int> Test;  // unused, but kept as it was read

    void Reset();
};

struct ProgressData {
    int Level = 1;
    bool LevelGeneratedFirstTime = false;
    bool TutorialCompleted = false;
    int XPLevel = 1;
    int CurrentResources = 0;

    void Reset();
};

struct SettingsData {
    bool SoundEnabled = true;
    bool VibrationEnabled = true;
    bool AutoQualitySettings = true;
    int QualitySettings = 2;
};

struct BuildingsData {
    std::shared_ptr<BuildingDictionary> buildings = std::make_shared<BuildingDictionary>();

    void Reset() { *this = {}; }
};

struct SaveData {
    ResourcesData Resources;
    ProgressData Progress;
    SettingsData Settings;
    SaveLoadSystem::BuildingsData BuildingsData;
    bool IsChanged = false;

    // Keeps the level number, the tutorial flag and the settings.
    void Reset();
};

struct TilesData {
    std::shared_ptr<TileDictionary> tiles = std::make_shared<TileDictionary>();

    void Reset() { *this = {}; }
};

struct TilesSaveData {
    SaveLoadSystem::TilesData TilesData;
    bool IsChanged = false;

    void Reset();
};

struct UpgradesData {
    float speed = 3;  // road cells a second
    int capacity = 100;
    std::shared_ptr<CarriageDictionary> carriages =
        std::make_shared<CarriageDictionary>(CarriageDictionary{{0, 1}});
    int addCost = 10;
    int mergeCost = 15;
    int speedCost = 20;
    int capacityCost = 25;

    void Reset() { *this = {}; }
};

struct UpgradesSaveData {
    SaveLoadSystem::UpgradesData UpgradesData;
    bool IsChanged = false;

    void Reset();
};

}  // namespace SaveLoadSystem
