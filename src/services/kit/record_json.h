#pragma once

#include <string>
#include <string_view>

// The kit's records as JSON. Neither direction needs a running engine.
namespace VantrelSpace {

// One compact object. Bytes that aren't UTF-8 become replacement characters.
template <class Record>
std::string ToJson(const Record& record);

// A missing or null member keeps its default, and unknown keys are ignored. Throws a short
// std::runtime_error for anything but one object, a member of the wrong type, deep nesting, a huge array,
// a long text or too many values in all.
template <class Record>
Record FromJson(std::string_view text);

// The text as a JSON string, with its quotes.
std::string JsonQuoted(const std::string& text);

}  // namespace VantrelSpace
