#pragma once

#include <string>
#include <string_view>

namespace engine {

// Without the white space at either end.
std::string_view Trimmed(std::string_view text);
std::string AsciiLower(std::string_view text);
// `from` must not be empty. What is put in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// In UTF-8 a character is one such byte and the others that follow it.
inline bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

// Bytes that aren't UTF-8 give arbitrary characters.
std::u32string DecodeUtf8(std::string_view text);

enum class LetterCase { Lower, Upper };

// UTF-8 in the other case, by the rules of the language with that code. Anything else comes back unchanged.
std::string ChangeCase(const std::string& text, LetterCase to, std::string_view language);

}  // namespace engine
