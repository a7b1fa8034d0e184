#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/level/level.h"
#include "engine/machine/files.h"

namespace content {

// Neither needs a running engine. Both refuse a level that can't be played by throwing a std::runtime_error
// of one line, which names the file and what is wrong with it.

Level ParseLevel(const std::string& name, std::string_view text);
// Every *.json of the folder, in the order of their names. There must be at least one.
std::vector<Level> ReadLevels(const std::string& folder, engine::IFiles& files);

}  // namespace content
