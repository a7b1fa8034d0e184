/*
 * Sets up a machine with a data folder and disk of its own, and starts the game on it.
 */
#include "bench/game.h"

#include "content/game.h"
#include "content/level/level_file.h"
#include "frame/save/save_format.h"
#include "platform/assets.h"
#include "platform/disk_files.h"

namespace bench {

std::vector<content::Level> ShippedLevels() {
    platform::DiskFiles files;
    return content::ReadLevels(platform::AssetsFolder() + "/levels", files);
}

Machine::Machine() {
    // Points into this object, so a copy would still use the first one's disk.
    files = &_disk;
    dataFolder = _folder.Path();
    display.size = {540, 960};
    logSink = [](engine::LogType, const std::string&) {};
}

engine::Engine Machine::Start(const std::vector<content::Level>& levels) {
    return {*this, content::MakeGame(levels)};
}

// Replaces the whole save with one that has the automatic choice off, so call it before Start.
void Machine::FixQuality(int level) {
    const SaveLoadSystem::SaveData data{.Settings = {.AutoQualitySettings = false, .QualitySettings = level}};
    _disk.Write(dataFolder + "/Save.dat", SaveLoadSystem::Encode(data));
}

}  // namespace bench
