#pragma once

#include <string>
#include <string_view>

#include "frame/save/save_data.h"

// Between a root record (SaveData, TilesSaveData, UpgradesSaveData) and the bytes of its file.
namespace SaveLoadSystem {

template <class Record>
std::string Encode(const Record& record);

// Safe on any input. Throws std::runtime_error for bytes that are not such a record, or that hold a value
// that play can't use.
template <class Record>
Record Decode(std::string_view bytes);

}  // namespace SaveLoadSystem
