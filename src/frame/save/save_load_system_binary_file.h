#pragma once

#include <string>

#include "frame/save/save_load_system.h"

namespace SaveLoadSystem {

// Keeps each record in a file of the data folder. Trouble with a file is logged and never stops the game: one
// that can't be read is set aside as "<name>.damaged" and replaced by defaults, and one that can't be written
// is tried again with the next save.
class SaveLoadSystemBinaryFIle : public ISaveLoadSystem {
public:
    SaveData& Data() override { return _data; }
    TilesSaveData& TilesData() override { return _tilesData; }
    UpgradesSaveData& UpgradesData() override { return _upgradesData; }

    void Initialize() override;
    void Save() override;
    void Load() override;
    void Reset() override;
    void SaveTogether(const std::function<void()>& changes) override;
    bool IsInitialized() const override { return !_saveFilePath.path.empty(); }

private:
    struct File {
        std::string path;
        std::string bytes;     // what it is known to hold
        bool damaged = false;  // and not yet set aside, so it must not be overwritten
        bool failing = false;  // the last write failed, and that has been logged
    };

    bool SaveDisowningTiles();
    template <class Record>
    static Record LoadFile(File& file);
    // False if the file could not be written.
    template <class Record>
    static bool SaveFile(File& file, const Record& record);
    template <class Record>
    static bool SaveIfChanged(File& file, Record& record);

    File _saveFilePath;
    File _tilesSaveFilePath;
    File _upgradesSaveFilePath;
    SaveData _data;
    TilesSaveData _tilesData;
    UpgradesSaveData _upgradesData;
    bool _heldBack = false;
    bool _mayVouchForTiles = false;  // the tiles on disk are the current level's
};

}  // namespace SaveLoadSystem
