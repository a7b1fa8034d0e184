#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Require(bool holds, const char* complaint) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", complaint);
    std::abort();
}

// What `read` returns, or nothing if it refuses its input as a reader should: with a std::runtime_error that
// makes one short line of the log. Any other exception is a finding.
template <class Reader>
auto Try(Reader read) -> std::optional<decltype(read())> {
    constexpr std::size_t kLongestComplaint = 200;
    try {
        return read();
    } catch (const std::runtime_error& error) {
        const std::string_view text = error.what();
        Require(text.size() <= kLongestComplaint && text.find('\n') == std::string_view::npos,
                "The complaint is not one short line");
        return std::nullopt;
    }
}

}  // namespace fuzz
