#pragma once

#include <functional>

#include "engine/core/object.h"
#include "frame/save/save_data.h"

namespace SaveLoadSystem {

// Owns the three records. Load and Reset replace them, so ask for a record each time instead of keeping it.
class ISaveLoadSystem : public engine::Object {
public:
    virtual SaveData& Data() = 0;
    virtual TilesSaveData& TilesData() = 0;
    virtual UpgradesSaveData& UpgradesData() = 0;

    virtual void Initialize() = 0;
    // Writes the records that are marked changed. One that can't be written stays marked; nothing is thrown.
    virtual void Save() = 0;
    virtual void Load() = 0;
    // Clears what belongs to one level. The data controllers must be initialised again afterwards.
    virtual void Reset() = 0;

    // Holds back every write until `changes` has returned, so that no file ever shows half of them.
    virtual void SaveTogether(const std::function<void()>& changes) = 0;
    // Before that, the records hold their defaults and nothing is written.
    virtual bool IsInitialized() const = 0;
};

}  // namespace SaveLoadSystem
