#include "frame/save/save_load_system_binary_file.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/machine/machine.h"
#include "frame/save/save_format.h"

using namespace engine;

namespace SaveLoadSystem {
namespace {

void SetAside(const std::string& path) {
    IFiles& files = GetMachine().Files();
    std::string name = path + ".damaged";
    for (int number = 2; files.Exists(name); ++number) name = fmt::format("{}.damaged.{}", path, number);
    if (files.Exists(path)) files.Rename(path, name);
}

}  // namespace

void SaveLoadSystemBinaryFIle::Initialize() {
    const std::string folder = GetMachine().DataFolder();
    _saveFilePath = {folder + "/Save.dat"};
    _tilesSaveFilePath = {folder + "/TilesData1.dat"};
    _upgradesSaveFilePath = {folder + "/UpgradesData1.dat"};
    Load();

    // Each of these may be the last chance to write what is marked.
    Loop().Quitting.Add(this, &SaveLoadSystemBinaryFIle::Save);
    Loop().FocusChanged.Add(this, [this](bool /*hasFocus*/) { Save(); });
    Loop().PauseChanged.Add(this, [this](bool /*paused*/) { Save(); });
}

// The game can be killed between two files, and either may fail to be written, so "Save.dat" has the last
// word on whose tiles are on disk (see BootLoader). It disowns them before they are replaced, and vouches for
// them only once they are written.
void SaveLoadSystemBinaryFIle::Save() {
    if (_heldBack || !IsInitialized()) return;
    const bool isGenerated = _data.Progress.LevelGeneratedFirstTime;
    if (!isGenerated) _mayVouchForTiles = false;
    if ((_mayVouchForTiles || SaveDisowningTiles()) && SaveIfChanged(_tilesSaveFilePath, _tilesData)) {
        _mayVouchForTiles = isGenerated;
    }
    if (_mayVouchForTiles) SaveIfChanged(_saveFilePath, _data);
    SaveIfChanged(_upgradesSaveFilePath, _upgradesData);
}

// A record that would vouch for them stays marked.
bool SaveLoadSystemBinaryFIle::SaveDisowningTiles() {
    if (!_data.Progress.LevelGeneratedFirstTime) return SaveIfChanged(_saveFilePath, _data);
    SaveData disowning = _data;
    disowning.Progress.LevelGeneratedFirstTime = false;
    return SaveFile(_saveFilePath, disowning);
}

void SaveLoadSystemBinaryFIle::Load() {
    _data = LoadFile<SaveData>(_saveFilePath);
    _tilesData = LoadFile<TilesSaveData>(_tilesSaveFilePath);
    _upgradesData = LoadFile<UpgradesSaveData>(_upgradesSaveFilePath);
    _mayVouchForTiles = _data.Progress.LevelGeneratedFirstTime;
}

void SaveLoadSystemBinaryFIle::Reset() {
    _data.Reset();
    _tilesData.Reset();
    _upgradesData.Reset();
    Save();
    // A file that has not been written would bring the old level back.
    if (!_data.IsChanged && !_tilesData.IsChanged && !_upgradesData.IsChanged) Load();
}

void SaveLoadSystemBinaryFIle::SaveTogether(const std::function<void()>& changes) {
    const bool wasHeldBack = std::exchange(_heldBack, true);
    Guarded("save", changes);
    _heldBack = wasHeldBack;
    Save();
}

template <class Record>
Record SaveLoadSystemBinaryFIle::LoadFile(File& file) {
    file.bytes.clear();
    try {
        if (auto bytes = GetMachine().Files().Read(file.path)) {
            auto record = Decode<Record>(*bytes);
            file.bytes = std::move(*bytes);
            return record;
        }
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} is damaged ({}); starting it afresh", file.path, error.what()));
        file.damaged = true;
    }
    Record record;
    record.IsChanged = !SaveFile(file, record);
    return record;
}

template <class Record>
bool SaveLoadSystemBinaryFIle::SaveFile(File& file, const Record& record) {
    try {
        if (file.damaged) SetAside(file.path);
        file.damaged = false;
        std::string bytes = Encode(record);
        if (bytes != file.bytes) GetMachine().Files().Write(file.path, bytes);
        file.bytes = std::move(bytes);
        file.failing = false;
    } catch (const std::exception& error) {
        if (!std::exchange(file.failing, true)) Log::Error(fmt::format("Not saved: {}", error.what()));
    }
    return !file.failing;
}

template <class Record>
bool SaveLoadSystemBinaryFIle::SaveIfChanged(File& file, Record& record) {
    if (record.IsChanged) record.IsChanged = !SaveFile(file, record);
    return !record.IsChanged;
}

}  // namespace SaveLoadSystem
