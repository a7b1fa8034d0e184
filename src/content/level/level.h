#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "gameplay/objects/resource_type.h"

namespace content {

// What a letter of the map stands for.
struct ResourceKind {
    char letter;
    ResourceType type;
    ResourceType cargo;  // what it is made of
    int stages;
};

inline constexpr ResourceKind kResourceKinds[] = {
    {'w', ResourceType::Wood, ResourceType::Wood, 3},
    {'W', ResourceType::Wood2, ResourceType::Wood, 5},
    {'s', ResourceType::Stone, ResourceType::Stone, 3},
    {'S', ResourceType::Stone2, ResourceType::Stone, 5},
    {'c', ResourceType::Crystal, ResourceType::Crystal, 3},
    {'C', ResourceType::Crystal2, ResourceType::Crystal, 5},
    {'i', ResourceType::Ice, ResourceType::Ice, 3},
    {'I', ResourceType::Ice2, ResourceType::Ice, 5},
    {'o', ResourceType::Coin, ResourceType::None, 0},
    {'z', ResourceType::Zombie, ResourceType::None, 0},
};

// Null for anything but one of those letters.
const ResourceKind* ResourceKindOf(char letter);

namespace symbol {
inline constexpr char kEmpty = '.', kLocked = '#', kIsthmus = '=', kNoCell = ' ';
}

inline constexpr std::array<std::string_view, 4> kBuildingKinds{"cabin", "sawmill", "bakery", "tower"};
inline constexpr std::array<std::string_view, 6> kLooks{"noon",  "dawn",     "dusk",
                                                        "night", "blizzard", "aurora"};

// A level file, read and checked. docs/levels.md describes the format. A place is (column, row), with row 0
// the one nearest to the camera.
struct Level {
    using Place = engine::Vector2Int;

    struct Building {
        std::size_t kind = 0;  // in kBuildingKinds
        std::vector<Place> cells;
        int cost = 100;
        bool isStatic = false;
    };

    struct Workbench {
        int partsPerCraft = 1;
        float craftTime = 3;
        int stock = 0;  // crafted parts that wait at the start
    };

    std::string name;
    bool isHex = false;
    std::vector<std::string> rows;  // by rising z
    int fuel = 40;
    float burnTime = 0.5f;
    int hitsPerStage = 2;
    int extraHitsPerStage = 0;  // each resource takes up to this many more
    int partsPerHit = 2;
    std::size_t look = 0;  // in kLooks
    bool hasWater = false;
    std::vector<Building> buildings;
    std::optional<Workbench> workbench;
    std::vector<Place> fog;

    int Width() const { return static_cast<int>(rows.front().size()); }
    int Length() const { return static_cast<int>(rows.size()); }
    // A blank outside the map.
    char SymbolAt(Place place) const;
    // The middle of that cell's ground.
    engine::Vec3 PositionOf(Place place) const;
};

// The same for a place in every run, and nothing to do with the game's own randomness.
engine::RandomSource ChanceAt(Level::Place place);

}  // namespace content
