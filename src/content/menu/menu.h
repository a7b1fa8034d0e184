#pragma once

#include "engine/fwd.h"

class MenuUI;

namespace content {

// The menu canvas with the screens and widgets that the game uses.
MenuUI& AddMenu(engine::Node& parent);

}  // namespace content
