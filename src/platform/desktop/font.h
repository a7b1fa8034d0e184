#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "platform/desktop/atlas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

// The game's typeface. Letters are kept as distance fields, which stay sharp at any size.
class Font {
public:
    // How far a field reaches on either side of a letter's edge, in font sizes.
    static constexpr float kFieldReach = 10.0f / 56;

    struct Letter {
        engine::Rect box;
        engine::Rect uv;
    };

    explicit Font(Atlas& atlas);

    // The letters of a text, in the space of its node.
    std::vector<Letter> LayOut(const engine::Text& text);

private:
    // In font sizes, from the pen on the base line.
    struct Glyph : Letter {
        float advance = 0;
    };

    const Glyph& GlyphOf(char32_t character);
    float WidthOf(std::u32string_view line);
    std::vector<std::u32string> BreakLines(const std::u32string& text, float width);

    Atlas& _atlas;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    FT_FaceRec_* _face = nullptr;       // the library owns it
    std::map<unsigned, Glyph> _glyphs;  // by index in the typeface
};

}  // namespace platform
