/*
 * Turns a text into boxes on the canvas paired with places in the atlas. LayOut breaks the text
 * into lines, settles the size and then places letter by letter, while GlyphOf draws a glyph into
 * the atlas the first time it is asked for and remembers it. Glyph measures are in font sizes and
 * get multiplied by the real size only when placed, so one stored field serves texts of different
 * sizes.
 */
#include "platform/desktop/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <limits>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/ui/graphics.h"
#include "platform/assets.h"

using namespace engine;

namespace platform {
namespace {

constexpr int kPixelSize = 56;
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.7f;
constexpr float kLetterSpacing = 0.015f;

}  // namespace

Font::Font(Atlas& atlas) : _atlas(atlas), _library(nullptr, &FT_Done_FreeType) {
    const std::string path = AssetsFolder() + "/font.ttf";
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Handed over at once, so that the library is released even if the constructor throws below.
    _library.reset(library);
    if (FT_New_Face(library, path.c_str(), 0, &_face) != 0)
        throw std::runtime_error("Can't read the font " + path);
    // Works out at 10 pixels, 10/56 of 56. It is set before any glyph is drawn, since it decides
    // how wide a margin the fields get.
    const FT_Int spread = RoundToInt(kFieldReach * kPixelSize);
    FT_Property_Set(library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(_face, 0, kPixelSize);
}

std::vector<Font::Letter> Font::LayOut(const Text& text) {
    const Rect& room = text.rect.LocalRect();
    // In font sizes: a room 300 wide holds 10 at size 30. Without wrapping the limit is infinite,
    // so only line breaks in the text start a new line.
    const float wrapAt = text.wrap ? room.size.x / text.fontSize : std::numeric_limits<float>::infinity();
    const std::vector<std::u32string> lines = BreakLines(DecodeUtf8(text.text), wrapAt);

    // The first line counts 1 and each further one 1.2, so three lines are 3.4 high. BreakLines
    // gives at least one line, which keeps the subtraction from wrapping round, and the tiny width
    // keeps an empty text from dividing by zero.
    Vec2 extent(1e-3f, 1 + kLineHeight * static_cast<float>(lines.size() - 1));
    for (const auto& line : lines) extent.x = std::max(extent.x, WidthOf(line));
    // An extent of 10 by 2.2 in a room of 200 by 50 allows the smaller of 20 and 22.7. The line
    // breaks found at the full size are kept when the text shrinks.
    const float fitting = std::min(room.size.x / extent.x, room.size.y / extent.y);
    const float size = text.shrinkToFit ? std::min(text.fontSize, fitting) : text.fontSize;

    std::vector<Letter> letters;
    // The y axis points up. With 40 of text in a room of 100, an alignment of 0 puts the top at 40
    // and 1 puts it at 100.
    const float top = room.min.y + (room.size.y - extent.y * size) * text.alignment.y + extent.y * size;
    // Centres the capitals in the first line: at size 100 the base line lies 85 below the top,
    // leaving 15 above and 15 beneath them.
    Vec2 pen(0, top - size * (1 + kCapitalHeight) / 2);
    for (const auto& line : lines) {
        pen.x = room.min.x + (room.size.x - WidthOf(line) * size) * text.alignment.x;
        for (const char32_t character : line) {
            const Glyph& glyph = GlyphOf(character);
            if (glyph.box.size.x > 0)
                letters.push_back({{pen + glyph.box.min * size, glyph.box.size * size}, glyph.uv});
            pen.x += glyph.advance * size;
        }
        pen.y -= kLineHeight * size;
    }
    return letters;
}

const Font::Glyph& Font::GlyphOf(char32_t character) {
    // All the characters that the typeface lacks share its one stand-in.
    const FT_UInt index = FT_Get_Char_Index(_face, character == U'\t' ? U' ' : character);
    // The entry is made before loading, so a glyph that fails to load stays empty, without
    // advance, and isn't tried again.
    const auto [entry, isNew] = _glyphs.try_emplace(index);
    Glyph& glyph = entry->second;
    if (!isNew || FT_Load_Glyph(_face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return glyph;

    FT_GlyphSlot slot = _face->glyph;
    // FreeType gives the advance in 64ths of a pixel: 1792 is 28 pixels, or 0.5 font sizes, and
    // 0.515 with the spacing.
    glyph.advance = static_cast<float>(slot->advance.x) / (64 * kPixelSize) + kLetterSpacing;
    // A blank such as the space stops here with its advance but no box, which LayOut skips. For
    // the rest, the plain bitmap is turned into a distance field.
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return glyph;

    // Read after the second rendering, because the field is larger than the bitmap by its margin.
    const Vector2Int size(slot->bitmap.width, slot->bitmap.rows);
    std::vector<Color> field;
    // FreeType's rows start at the top, so they are taken in reverse to have the lowest first.
    // Rows may be padded, hence the step by pitch and not by width.
    for (int y = size.y - 1; y >= 0; --y) {
        const unsigned char* row = slot->bitmap.buffer + std::ptrdiff_t{y} * slot->bitmap.pitch;
        for (int x = 0; x < size.x; ++x) field.emplace_back(static_cast<float>(row[x]) / 255);
    }
    glyph.uv = _atlas.Add(size, field);
    glyph.box = {Vec2(slot->bitmap_left, slot->bitmap_top - size.y) / Vec2(kPixelSize),
                 Vec2(size) / Vec2(kPixelSize)};
    return glyph;
}

float Font::WidthOf(std::u32string_view line) {
    float width = 0;
    for (const char32_t character : line) width += GlyphOf(character).advance;
    return width;
}

std::vector<std::u32string> Font::BreakLines(const std::u32string& text, float width) {
    std::vector<std::u32string> lines(1);
    float used = 0;
    for (const char32_t character : text) {
        if (character == U'\n') {
            lines.emplace_back();
            used = 0;
            continue;
        }
        // A space may hang over the end and doesn't cause a break. A line takes at least one
        // character however narrow the room is.
        if (used + GlyphOf(character).advance > width && character != U' ' && !lines.back().empty()) {
            // The unfinished word moves down, unless it fills the line by itself.
            const std::size_t space = lines.back().rfind(U' ');
            // With a width of 7 and letters of 1, "the quick" overflows at the "c": the line is
            // cut to "the", and "qui" starts the next one with 3 used. With no space in the line,
            // it stays whole and the new one starts empty.
            std::u32string word = space == std::u32string::npos ? U"" : lines.back().substr(space + 1);
            lines.back().resize(std::min(space, lines.back().size()));
            used = WidthOf(lines.emplace_back(std::move(word)));
        }
        lines.back() += character;
        used += GlyphOf(character).advance;
    }
    return lines;
}

}  // namespace platform
