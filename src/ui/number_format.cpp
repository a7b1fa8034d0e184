/*
 * Turns a float into player text, with fixed or minimal decimals as the format asks.
 */
#include "ui/number_format.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/machine/machine.h"

std::string Orvik::UI::FormatNumber(float value, const std::string& format) {
    const bool fixed = format.size() > 1 && format.front() == 'F';
    std::string text =
        fixed ? fmt::format("{:.{}f}", value, std::stoi(format.substr(1))) : fmt::format("{:.7g}", value);
    // With a comma as separator, 2.5 under "F2" becomes "2,50".
    std::ranges::replace(text, '.', engine::GetMachine().Device().decimalSeparator);
    return text;
}
