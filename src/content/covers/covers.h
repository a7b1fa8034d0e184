#pragma once

#include "engine/fwd.h"

class SceneFaderController;

namespace content {

// The looks that the cover of a level change can have.
enum class Cover {
    BlackScreen,
    Circle,
    LogosScale,
    Scrolling,
    Cloud,
    RandomSquare,
    WaveSquare,
    UpToDown,
    Wave
};

// The cover's canvas, with its controller.
SceneFaderController& AddCover(engine::Node& parent, Cover cover);

}  // namespace content
