/*
 * Trims, replaces, decodes and changes the case of text held as bytes. ChangeCase decodes UTF-8 to
 * code points, maps them one by one and encodes them again, so one letter never becomes two.
 */
#include "engine/core/text.h"

#include <array>
#include <bit>
#include <locale>
#include <stdexcept>

namespace engine {
namespace {

// Without C.UTF-8 on the system the classic locale stands in, and letters outside ASCII may then
// keep their case.
std::locale UnicodeLocale() {
    try {
        return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

wchar_t ChangeCase(wchar_t letter, LetterCase to, bool hasDotlessI, const std::locale& locale) {
    if (to == LetterCase::Upper) return hasDotlessI && letter == L'i' ? L'İ' : std::toupper(letter, locale);
    return hasDotlessI && letter == L'I' ? L'ı' : std::tolower(letter, locale);
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> kFirstByteMarks{0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t character : characters) {
        // Counts the bytes after the first. 0xe9 passes only the first test, so 1: the bytes are
        // 0xc0 | 3 = 0xc3 and 0x80 | 0x29 = 0xa9.
        std::size_t following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kFirstByteMarks[following] | character >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3f));
    }
    return text;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Empty or all white space; substr would throw for npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = std::tolower(c, std::locale::classic());
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        // Drops the match along with the text before it, so the next search starts in unread text.
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const char signedByte : text) {
        const auto byte = static_cast<unsigned char>(signedByte);
        if (StartsCharacter(signedByte) || characters.empty()) {
            // The leading ones are the length mark and are masked off. 0xc3 has two, which leaves
            // 3; the byte 0xa9 then makes 3 << 6 | 0x29 = 0xe9.
            characters.push_back(byte & (0xffU >> std::countl_one(byte)));
        } else {
            characters.back() = characters.back() << 6 | (byte & 0x3fU);
        }
    }
    return characters;
}

std::string ChangeCase(const std::string& text, LetterCase to, std::string_view language) {
    std::u32string letters = DecodeUtf8(text);
    // Bytes that don't survive the round trip would be altered by encoding, so such text goes back
    // as it came.
    if (EncodeUtf8(letters) != text) return text;
    const std::locale locale = UnicodeLocale();
    const bool hasDotlessI = language == "tr" || language == "az";
    for (char32_t& letter : letters)
        letter = static_cast<char32_t>(ChangeCase(static_cast<wchar_t>(letter), to, hasDotlessI, locale));
    return EncodeUtf8(letters);
}

}  // namespace engine
