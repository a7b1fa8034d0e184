/*
 * Turns the smoothed frame time into a whole frame rate and writes it to the text on every update.
 */
#include "devtools/panel/fps_counter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/graphics.h"

using namespace engine;

namespace Orvik::DeveloperUtilities {

void FPSCounter::OnValidate() {
    fpsText = node.Get<Text>();
}

void FPSCounter::Update() {
    const float frameTime = Time::SmoothDelta();
    timer = timer <= 0 ? refresh : timer - frameTime;
    // Rounds down, so 0.017 s gives 58; a zero frame time gives 0.
    if (timer <= 0) _averageFramerate = frameTime > 0 ? std::trunc(1 / frameTime) : 0;
    fpsText->text = fmt::format(DisplayFormat, _averageFramerate);
}

}  // namespace Orvik::DeveloperUtilities
