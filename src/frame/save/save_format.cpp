/*
 * Converts the three root save records to bytes and back, and refuses loaded values that play
 * can't use. The Schema specializations tell the serializer the name of each record and which
 * member belongs to which field name. Encode hands a record straight to the serializer. Decode
 * rebuilds one, passes it to the Validate overload for its type and returns it only if no check
 * throws. A new root record needs a Schema, a Validate overload and a pair of instantiations at
 * the end.
 */
#include "frame/save/save_format.h"

#include <cmath>

#include "engine/serialization/nrbf.h"

using namespace SaveLoadSystem;

namespace engine::nrbf {

// The specializations have to stand before Encode and Decode are instantiated below, since that is
// where they are first used.
template <>
struct Schema<GridObjectType> {
    static constexpr const char* kName = "GridObjectType";
};

template <>
struct Schema<ResourcesData> {
    static constexpr const char* kName = "SaveLoadSystem.ResourcesData";
    // The string is the name in the file and the pointer says where the value lives. A member can
    // be renamed in C++ as long as its string stays the same.
    static constexpr std::tuple kFields{Field{"Coins", &ResourcesData::Coins},
                                        Field{"Test", &ResourcesData::Test}};
};

template <>
struct Schema<ProgressData> {
    static constexpr const char* kName = "SaveLoadSystem.ProgressData";
    static constexpr std::tuple kFields{
        Field{"Level", &ProgressData::Level},
        Field{"LevelGeneratedFirstTime", &ProgressData::LevelGeneratedFirstTime},
        Field{"TutorialCompleted", &ProgressData::TutorialCompleted},
        Field{"XPLevel", &ProgressData::XPLevel}, Field{"CurrentResources", &ProgressData::CurrentResources}};
};

template <>
struct Schema<SettingsData> {
    static constexpr const char* kName = "SaveLoadSystem.SettingsData";
    static constexpr std::tuple kFields{Field{"SoundEnabled", &SettingsData::SoundEnabled},
                                        Field{"VibrationEnabled", &SettingsData::VibrationEnabled},
                                        Field{"AutoQualitySettings", &SettingsData::AutoQualitySettings},
                                        Field{"QualitySettings", &SettingsData::QualitySettings}};
};

template <>
struct Schema<BuildingsData> {
    static constexpr const char* kName = "SaveLoadSystem.BuildingsData";
    static constexpr std::tuple kFields{Field{"buildings", &BuildingsData::buildings}};
};

template <>
struct Schema<SaveData> {
    static constexpr const char* kName = "SaveLoadSystem.SaveData";
    static constexpr std::tuple kFields{
        Field{"Resources", &SaveData::Resources}, Field{"Progress", &SaveData::Progress},
        Field{"Settings", &SaveData::Settings}, Field{"BuildingsData", &SaveData::BuildingsData},
        Field{"IsChanged", &SaveData::IsChanged}};
};

template <>
struct Schema<TileSaveData> {
    // No namespace prefix here or for GridObjectType, as both types are declared outside
    // SaveLoadSystem.
    static constexpr const char* kName = "TileSaveData";
    static constexpr std::tuple kFields{Field{"tileId", &TileSaveData::tileId},
                                        Field{"tileType", &TileSaveData::tileType}};
};

template <>
struct Schema<TilesData> {
    static constexpr const char* kName = "SaveLoadSystem.TilesData";
    static constexpr std::tuple kFields{Field{"tiles", &TilesData::tiles}};
};

template <>
struct Schema<TilesSaveData> {
    static constexpr const char* kName = "SaveLoadSystem.TilesSaveData";
    static constexpr std::tuple kFields{Field{"TilesData", &TilesSaveData::TilesData},
                                        Field{"IsChanged", &TilesSaveData::IsChanged}};
};

template <>
struct Schema<UpgradesData> {
    static constexpr const char* kName = "SaveLoadSystem.UpgradesData";
    // Listed in the order in which the struct declares them. Keep the two in step when a field is
    // touched.
    static constexpr std::tuple kFields{Field{"speed", &UpgradesData::speed},
                                        Field{"capacity", &UpgradesData::capacity},
                                        Field{"carriages", &UpgradesData::carriages},
                                        Field{"addCost", &UpgradesData::addCost},
                                        Field{"mergeCost", &UpgradesData::mergeCost},
                                        Field{"speedCost", &UpgradesData::speedCost},
                                        Field{"capacityCost", &UpgradesData::capacityCost}};
};

template <>
struct Schema<UpgradesSaveData> {
    static constexpr const char* kName = "SaveLoadSystem.UpgradesSaveData";
    static constexpr std::tuple kFields{Field{"UpgradesData", &UpgradesSaveData::UpgradesData},
                                        Field{"IsChanged", &UpgradesSaveData::IsChanged}};
};

}  // namespace engine::nrbf

namespace SaveLoadSystem {
namespace {

// The first failed check throws and ends the validation, so a complaint names one problem even if
// the record has several.
void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

void RequireShort(const std::string& name) {
    // Counts bytes, not characters: 256 pass and 257 don't.
    Require(name.size() <= kLongestName, "a name is too long");
}

void Validate(const SaveData& data) {
    Require(data.Progress.Level >= 1, "the level is below 1");
    // The lowest values accepted are the ones a new game starts with, level 1 and 0 resources.
    Require(data.Progress.XPLevel >= 1 && data.Progress.CurrentResources >= 0, "the experience is too low");
    Require(data.Resources.Test.size() <= kMostEntries, "the unused list is too long");
    // The count is tested before the loop, so an oversized dictionary is refused without walking
    // through it.
    Require(data.BuildingsData.buildings->Count() <= kMostEntries, "it holds too many buildings");
    for (const auto& [name, finished] : *data.BuildingsData.buildings) RequireShort(name);
}

void Validate(const TilesSaveData& data) {
    // 150 * 150 allows 22500 tiles, and a completely filled largest map still passes.
    Require(data.TilesData.tiles->Count() <= kMostTiles, "it holds more tiles than the largest map");
    for (const auto& [id, tile] : *data.TilesData.tiles) {
        RequireShort(id);
        RequireShort(tile.tileId);
        // An enum can hold a number that has no name, so the range is tested explicitly. The test
        // relies on Empty being the first enumerator and InitialTile the last: a type added after
        // InitialTile would be refused until this bound is moved.
        Require(tile.tileType >= GridObjectType::Empty && tile.tileType <= GridObjectType::InitialTile,
                "a tile's type is unknown");
    }
}

void Validate(const UpgradesSaveData& data) {
    const UpgradesData& upgrades = data.UpgradesData;
    // Infinity is above 0, so the comparison alone would let it through. NaN fails both tests.
    Require(std::isfinite(upgrades.speed) && upgrades.speed > 0, "the speed is not a positive number");
    Require(upgrades.capacity >= 1, "the capacity is below 1");
    // The smallest of the four prices stands for them all: 10, 15, 20 and -1 give -1 and are
    // refused. A price of 0 is allowed.
    Require(std::min({upgrades.addCost, upgrades.mergeCost, upgrades.speedCost, upgrades.capacityCost}) >= 0,
            "a price is negative");
    Require(upgrades.carriages->Count() <= kMostEntries, "it holds too many carriages");
    for (const auto& [place, level] : *upgrades.carriages) {
        // Levels 1 to 10 pass, both ends included. A train with no carriages passes too, as the
        // loop then has nothing to test.
        Require(level >= 1 && level <= kHighestCarriageLevel, "a carriage's level is out of range");
    }
}

}  // namespace

// Writes the record as it stands. The bounds are checked only in Decode, so code that changes a
// record must keep within them, or the file it saves will be refused when it is loaded.
template <class Record>
std::string Encode(const Record& record) {
    return engine::nrbf::Serialize(record);
}

template <class Record>
Record Decode(std::string_view bytes) {
    auto record = engine::nrbf::Deserialize<Record>(bytes);
    // The overload is chosen by the record's type at compile time, so a root record without one
    // doesn't compile here.
    Validate(record);
    return record;
}

// The header only declares the two templates, so other source files link against these
// instantiations. Decode takes the same argument for every record, and here the return type alone
// tells which one is meant.
template std::string Encode(const SaveData&);
template SaveData Decode(std::string_view);
template std::string Encode(const TilesSaveData&);
template TilesSaveData Decode(std::string_view);
template std::string Encode(const UpgradesSaveData&);
template UpgradesSaveData Decode(std::string_view);

}  // namespace SaveLoadSystem
