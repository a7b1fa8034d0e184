#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// How much of a JSON text from outside may be built. A value is a container or anything in one, but a key.
struct JsonBounds {
    std::size_t largest;      // bytes in the whole text
    int deepest;              // containers within containers, counting the outermost
    std::size_t mostValues;   // in the whole text
    std::size_t longestText;  // bytes in a string or a key
};

// Stops at the first value beyond the bounds, so that what is built stays small whatever the text holds.
// Throws a short std::runtime_error, which never quotes the text.
nlohmann::json ParseBoundedJson(std::string_view text, const JsonBounds& bounds);

}  // namespace engine
