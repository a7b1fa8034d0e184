#pragma once

#include <string>

namespace Orvik::SceneFader {

// The text followed by 0 to 3 dots, which advance `dotsSpeed` times in a second of game time.
std::string WithLoadingDots(const std::string& text, float dotsSpeed);

}  // namespace Orvik::SceneFader
