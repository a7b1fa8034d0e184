#pragma once

#include "engine/fwd.h"

class MenuUI;

namespace content {

// The menu canvas with the screens and widgets that the game uses.
// With a marker on the progress strip for each of the levels that ship.
MenuUI& AddMenu(engine::Node& parent, int levelsCount);

}  // namespace content
