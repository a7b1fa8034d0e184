#pragma once

#include "content/widgets.h"
#include "ui/hud/tutorial_controller.h"

namespace content {

// One hint of each kind, all at that place: hold, tap, drag, swipe and a typed text.
Orvik::UI::TutorialController& AddHints(engine::Node& parent, const Place& place);

}  // namespace content
