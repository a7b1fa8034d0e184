#pragma once

#include <string>
#include <vector>

#include "frame/save/save_format.h"
#include "support/engine_test.h"

// The whole application: boot, saves, menu and cover, round the levels that a test gives it.
class GameTest : public EngineTest {
protected:
    static constexpr const char* kSaveFile = "/data/Save.dat";
    static constexpr const char* kTilesFile = "/data/TilesData1.dat";
    static constexpr const char* kUpgradesFile = "/data/UpgradesData1.dat";

    // Levels that hold a camera and nothing else.
    static std::vector<engine::SceneDescription> BareLevels(int count);

    // Starts the game, or starts it again on the same files, and waits until the level is uncovered.
    void Boot(const std::vector<engine::SceneDescription>& levelScenes = BareLevels(3));
    // Until no level is loading and the cover is gone.
    void WaitForLevel();

    // Whatever is bound in the level's container or the application's.
    template <class T>
    static T& Resolve() {
        return engine::Scenes::Active().container.Resolve<T>();
    }

    // The first node of that name in the level or else among what is kept, active or not. Throws if none is.
    static engine::Node& Named(const std::string& name);

    // What a save file holds right now.
    template <class Record = SaveLoadSystem::SaveData>
    Record OnDisk(const char* path = kSaveFile) const {
        return SaveLoadSystem::Decode<Record>(machine.memoryFiles.contents.at(path));
    }

    template <class Record>
    void PutOnDisk(const char* path, const Record& record) {
        machine.memoryFiles.contents[path] = SaveLoadSystem::Encode(record);
    }
};
