#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "frame/save/save_data.h"

// Between a root record (SaveData, TilesSaveData, UpgradesSaveData) and the bytes of its file.
namespace SaveLoadSystem {

// More than any level holds, so a file with more was not written by the game. Play would be slowed by it, and
// every save would write it again.
inline constexpr std::size_t kMostTiles = 150 * 150;  // the cells of the largest map
inline constexpr std::size_t kMostEntries = 1000;     // in each of the other lists
inline constexpr std::size_t kLongestName = 256;      // bytes in a cell's id or a building's name

template <class Record>
std::string Encode(const Record& record);

// Safe on any input. Throws std::runtime_error for bytes that are not such a record, that hold a value that
// play can't use, or more than the bounds above.
template <class Record>
Record Decode(std::string_view bytes);

}  // namespace SaveLoadSystem
