#pragma once

#include <vector>

#include "content/level/level.h"
#include "engine/engine.h"
#include "platform/disk_files.h"
#include "platform/headless/headless_machine.h"
#include "playtest/data_folder.h"

namespace bench {

// No level should take the bot longer.
inline constexpr double kLongestLevelSeconds = 1200;

std::vector<content::Level> ShippedLevels();

// A headless device that keeps its saves on the disk, in a new temporary folder.
class Machine : public platform::HeadlessMachine {
public:
    Machine();

    // Starts on the first of these levels, with the tutorial.
    engine::Engine Start(const std::vector<content::Level>& levels);
    // Before Start: the player has chosen that quality, from 0 (low) to 2 (high).
    void FixQuality(int level);

private:
    playtest::DataFolder _folder;
    platform::DiskFiles _disk;
};

}  // namespace bench
