#pragma once

#include <string>

// Numbers for the player to read, with the device's decimal separator.
namespace Orvik::UI {

// The format "F2" gives two decimals. Without one, the number has only the decimals that it needs.
std::string FormatNumber(float value, const std::string& format = "");

}  // namespace Orvik::UI
