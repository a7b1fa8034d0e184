#include "engine/core/text.h"

#include <cwchar>
#include <locale>
#include <stdexcept>

namespace engine {
namespace {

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

}  // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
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
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ChangeCase(const std::string& text, LetterCase to, std::string_view language) {
    constexpr std::size_t kMostBytesPerLetter = 4;
    const std::locale locale = UnicodeLocale();
    const auto& utf8 = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(locale);
    std::mbstate_t state{};

    std::wstring letters(text.size(), L'\0');
    const char* read = nullptr;
    wchar_t* lettersEnd = nullptr;
    const auto decoded = utf8.in(state, text.data(), text.data() + text.size(), read, letters.data(),
                                 letters.data() + letters.size(), lettersEnd);
    if (decoded != std::codecvt_base::ok || !std::mbsinit(&state)) return text;
    letters.resize(static_cast<std::size_t>(lettersEnd - letters.data()));
    for (wchar_t& letter : letters)
        letter = ChangeCase(letter, to, language == "tr" || language == "az", locale);

    std::string result(letters.size() * kMostBytesPerLetter, '\0');
    const wchar_t* written = nullptr;
    char* resultEnd = nullptr;
    const auto encoded = utf8.out(state, letters.data(), letters.data() + letters.size(), written,
                                  result.data(), result.data() + result.size(), resultEnd);
    return encoded == std::codecvt_base::ok ? std::string(result.data(), resultEnd) : text;
}

}  // namespace engine
