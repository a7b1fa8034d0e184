/*
 * Puts the save records back to their starting values and marks the root records as changed.
 */
#include "frame/save/save_data.h"

namespace SaveLoadSystem {

void ResourcesData::Reset() {
    Coins = ResourcesData().Coins;
}

// Both kept values are read before the assignment overwrites them, and the fields not named here
// take their defaults.
void ProgressData::Reset() {
    *this = {.Level = Level, .TutorialCompleted = TutorialCompleted};
}

void SaveData::Reset() {
    IsChanged = true;
    Resources.Reset();
    Progress.Reset();
    BuildingsData.Reset();
}

void TilesSaveData::Reset() {
    IsChanged = true;
    TilesData.Reset();
}

void UpgradesSaveData::Reset() {
    IsChanged = true;
    UpgradesData.Reset();
}

}  // namespace SaveLoadSystem
