// Sprites are painted from signed distances: a shape is a function that is negative inside it.

#include "content/sprites.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "content/palette.h"
#include "engine/core/run_state.h"
#include "engine/ui/graphics.h"

using namespace engine;

namespace content::sprites {
namespace {

// The basic distance: negative inside, 0 on the rim, positive outside. Subtracting a number from
// any such distance grows the shape by about that much, and adding one shrinks it.
float Circle(Vec2 p, Vec2 center, float radius) {
    return glm::distance(p, center) - radius;
}

float Box(Vec2 p, Vec2 center, Vec2 halfSize, float radius) {
    // The half size includes the rounding: the box shrinks by the radius here and grows by it
    // again at the end. With a half size of (38, 70) and a radius of 16, the point (38, 0) still
    // gives exactly 0.
    const Vec2 beyond = glm::abs(p - center) - halfSize + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

// A line with round ends: the distance to the nearest point of the segment, less the radius. The
// ends must differ, since the squared length is a divisor.
float Stroke(Vec2 p, Vec2 from, Vec2 to, float radius) {
    const Vec2 along = to - from;
    return Circle(
        p, from + along * std::clamp(glm::dot(p - from, along) / glm::dot(along, along), 0.0f, 1.0f), radius);
}

float Polygon(Vec2 p, std::initializer_list<Vec2> corners, float rounding) {
    float distance = 1e9f;
    bool inside = false;
    // Starting from the last corner closes the outline. Neighbouring corners must differ, as
    // Stroke requires.
    Vec2 a = *(corners.end() - 1);
    for (const Vec2 b : corners) {
        distance = std::min(distance, Stroke(p, a, b, 0));
        // Counts the edges that a ray from `p` towards +x crosses; an odd count means inside,
        // whichever way the corners run. The first test also rules out level edges, so the
        // division never meets a zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
        a = b;
    }
    // Rounding grows the shape outwards: with 8, an edge at x = -72 is drawn at -80.
    return (inside ? -distance : distance) - rounding;
}

// Folds the plane into one of `count` mirrored wedges, the one that points up.
Vec2 Wedge(Vec2 p, int count) {
    // The angle is measured from straight up. With 8 wedges, a point at 90 degrees folds to 0, so
    // something drawn once at the top shows up 8 times. The absolute value mirrors each wedge, so
    // x is never negative.
    const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), 2 * kPi / static_cast<float>(count)));
    return glm::length(p) * Vec2(std::sin(angle), std::cos(angle));
}

float Union(std::initializer_list<float> shapes) {
    return std::min(shapes);
}

// Inside only where the point is in the shape and outside the hole.
float Without(float shape, float hole) {
    return std::max(shape, -hole);
}

// Paints a shape over what is there.
void Lay(Color& picture, float shape, Color color) {
    constexpr float kEdge = 1.5f;
    // The edge is softened over 1.5 units: full at -0.75, half on the contour, nothing from 0.75
    // outwards.
    const float alpha = color.a * std::clamp(0.5f - shape / kEdge, 0.0f, 1.0f);
    const float total = alpha + picture.a * (1 - alpha);
    // The new colour's share is taken from the combined alpha, so an edge over nothing keeps its
    // full colour and fades in alpha alone. Where both are transparent, the test avoids dividing
    // by zero.
    picture = total > 0 ? Color(glm::mix(Vec3(picture), Vec3(color), alpha / total), total) : Color(0);
}

Color White(float shape) {
    Color picture(0);
    Lay(picture, shape, palette::kWhite);
    return picture;
}

// Icons are drawn between -100 and 100.
constexpr float kIconSize = 200;
// Leaves a silhouette about 90 units from the middle: outline 9 and soft edge 0.75 then end within
// 100.
constexpr float kOutline = 9;

float Cross(Vec2 p, Vec2 center, float reach, float radius) {
    // Folding all four quadrants into one makes a single diagonal stroke draw both bars.
    return Stroke(glm::abs(p - center), Vec2(0), Vec2(reach), radius);
}

float Speaker(Vec2 p) {
    return Polygon(p, {{-72, -20}, {-72, 20}, {-44, 20}, {-8, 54}, {-8, -54}, {-44, -20}}, 8);
}

float SoundWave(Vec2 p, float radius) {
    // A band 16 wide, cut to the quarter that opens to the right, where x exceeds |y|. The factor
    // of about 1 / sqrt(2) turns that difference into a true distance, so the cut is as soft as
    // the other edges.
    return std::max(std::abs(Circle(p, {-4, 0}, radius)) - 8, (std::abs(p.y) - p.x) * 0.7f);
}

float Phone(Vec2 p) {
    return Without(Box(p, {0, 0}, {38, 70}, 16), Box(p, {0, 6}, {22, 46}, 4));
}

float Wagon(Vec2 p, Vec2 at, float scale) {
    const Vec2 q = (p - at) / scale;
    const float wheels = Circle({std::abs(q.x), q.y}, {34, -38}, 18);
    // The point was divided by the scale, so the distance is multiplied by it; otherwise the
    // outline and the soft edge would change width with the size. The cut 6 wider than the wheels
    // leaves a gap around them.
    return scale * Union({Without(Box(q, {0, 4}, {64, 34}, 10), wheels - 6), wheels});
}

float Flame(Vec2 p) {
    return Union(
        {Circle(p, {0, -26}, 56), Polygon(p, {{-44, -4}, {-40, 42}, {-18, 22}, {10, 80}, {47, -4}}, 5)});
}

float Silhouette(Icon icon, Vec2 p) {
    // For shapes with a left and right twin: drawing the right one is enough.
    const Vec2 mirrored(std::abs(p.x), p.y);
    switch (icon) {
        case Icon::Settings:
            return Without(Union({Circle(p, {0, 0}, 60), Box(Wedge(p, 8), {0, 60}, {15, 22}, 7)}),
                           Circle(p, {0, 0}, 27));
        case Icon::SoundOn: return Union({Speaker(p), SoundWave(p, 44), SoundWave(p, 78)});
        case Icon::SoundOff: return Union({Speaker(p), Cross(p, {52, 0}, 22, 9)});
        case Icon::VibrationOn:
            return Union({Phone(p), Stroke(mirrored, {59, -34}, {59, 34}, 6),
                          Stroke(mirrored, {82, -16}, {82, 16}, 6)});
        case Icon::VibrationOff:
            // The cut is 17 wide on each side of the line and the slash 8, which leaves a gap of
            // 9, the width of the outline, so ink fills it.
            return Union(
                {Without(Phone(p), Stroke(p, {-66, -66}, {66, 66}, 17)), Stroke(p, {-66, -66}, {66, 66}, 8)});
        case Icon::Restart:
            return Union(
                {Without(std::abs(Circle(p, {0, -4}, 58)) - 15, Polygon(p, {{0, 0}, {90, 90}, {120, -8}}, 0)),
                 Polygon(p, {{20, 22}, {70, 72}, {72, 20}}, 7)});
        case Icon::Close: return Cross(p, {0, 0}, 48, 18);
        case Icon::Video:
            return Without(Box(p, {0, 0}, {82, 60}, 22), Polygon(p, {{-18, -26}, {-18, 26}, {28, 0}}, 5));
        case Icon::Star:
            // The side corners (24, 33) lie 36 degrees from the top, half of a fifth of a turn, so
            // neighbouring points meet there. The shift lowers the star by 6.
            return Polygon(Wedge(p + Vec2(0, 6), 5), {{0, 82}, {24, 33}, {0, -20}, {-24, 33}}, 8);
        case Icon::Hand:
            return Union({Stroke(p, {-18, 70}, {-18, -10}, 16), Stroke(p, {10, 14}, {10, -10}, 15),
                          Stroke(p, {35, 7}, {35, -10}, 14), Stroke(p, {57, -2}, {57, -30}, 13),
                          Stroke(p, {-60, -12}, {-22, -54}, 15), Box(p, {18, -44}, {52, 42}, 36)});
        case Icon::ArrowDown:
            return Polygon(p, {{-22, 74}, {22, 74}, {22, 0}, {60, 0}, {0, -74}, {-60, 0}, {-22, 0}}, 10);
        case Icon::AddCarriage: {
            const float plus = Union({Stroke(p, {22, 48}, {74, 48}, 11), Stroke(p, {48, 22}, {48, 74}, 11)});
            return Union({Without(Wagon(p, {-14, -22}, 1.05f), plus - 9), plus});
        }
        case Icon::Merge:
            return Union(
                {Wagon(mirrored, {47, -44}, 0.62f),
                 Polygon(p, {{0, 80}, {38, 38}, {12, 38}, {12, 6}, {-12, 6}, {-12, 38}, {-38, 38}}, 6)});
        case Icon::Speed: {
            const Vec2 folded(p.x, std::abs(p.y));
            return Union({Stroke(folded, {-62, 54}, {-12, 0}, 17), Stroke(folded, {12, 54}, {62, 0}, 17)});
        }
        case Icon::Capacity:
            return Union({Box(mirrored, {42, -41}, {36, 36}, 9), Box(p, {0, 42}, {36, 36}, 9)});
        case Icon::Snowflake:
            return Union(
                {Stroke(Wedge(p, 6), {0, 0}, {0, 78}, 9), Stroke(Wedge(p, 6), {0, 42}, {22, 62}, 8)});
        case Icon::Coin: return Circle(p, {0, 0}, 84);
        case Icon::Flame: return Flame(p);
        case Icon::Locomotive:
            return Union({Box(p, {14, -6}, {62, 28}, 18), Box(p, {-46, 12}, {32, 46}, 6),
                          Box(p, {-46, 58}, {41, 9}, 6),
                          Polygon(p, {{36, 20}, {28, 58}, {62, 58}, {54, 20}}, 3), Circle(p, {-44, -44}, 28),
                          Circle(p, {10, -52}, 20), Circle(p, {54, -52}, 20)});
    }
    // Each icon returns above. Without a default label, a compiler can warn when a new one has no
    // case.
    return 1;
}

// Paints over the white silhouette, so icons that are not listed here stay white.
void PaintDetails(Color& picture, Icon icon, Vec2 p, float shape) {
    using namespace palette;
    if (icon == Icon::Coin) {
        Lay(picture, shape, kGold);
        Lay(picture, Circle(p, {0, 0}, 62), Rgb(0xf5a31a));
        // Dividing the point and multiplying the distance by the same 0.55 shrinks the star and
        // keeps its edge sharp.
        Lay(picture, Silhouette(Icon::Star, p / 0.55f) * 0.55f, Shade(kGold, 1.55f));
    } else if (icon == Icon::Flame) {
        Lay(picture, shape, kEmber);
        Lay(picture, Flame((p + Vec2(0, 30)) / 0.52f) * 0.52f, kGold);
    } else if (icon == Icon::Locomotive) {
        Lay(picture, shape, kRed);
        // The maximum keeps only what lies above y = 48.
        Lay(picture, std::max(shape, 48 - p.y), kGold);
        Lay(picture, Box(p, {-46, 22}, {17, 15}, 5), kIce);
        // The same three circles as in Silhouette; change both together. Radius 28 gives ink out
        // to 32 and gold out to 19.
        const float wheels =
            Union({Circle(p, {-44, -44}, 28), Circle(p, {10, -52}, 20), Circle(p, {54, -52}, 20)});
        Lay(picture, wheels - 4, kInk);
        Lay(picture, wheels + 9, kGold);
    }
}

// The name is the only key, so it has to include everything the picture depends on, such as a
// radius or a colour. `paint` is stored and not run here, so it must capture by value.
SpritePtr Shared(const std::string& name, Vec2 size, float border, std::function<Color(Vec2)> paint) {
    struct Made {
        std::map<std::string, SpritePtr> sprites;
    };
    SpritePtr& shared = RunState<Made>().sprites[name];
    if (!shared) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->size = size;
        sprite->border = border;
        sprite->paint = std::move(paint);
        shared = sprite;
    }
    return shared;
}

}  // namespace

SpritePtr Panel(float radius) {
    // The sprite is 2 * radius + 4 wide and each border radius + 1, which leaves 2 units in the
    // middle to stretch. The box stops 0.75 short of the edge, room for its soft rim.
    const Vec2 half(radius + 2);
    return Shared(fmt::format("Panel {}", radius), 2.0f * half, radius + 1, [=](Vec2 p) {
        return White(Box(p, {0, 0}, half - 0.75f, radius));
    });
}

SpritePtr Disc() {
    return Shared("Disc", Vec2(384), 0, [](Vec2 p) { return White(Circle(p, {0, 0}, 190)); });
}

SpritePtr Ring() {
    return Shared("Ring", Vec2(256), 0, [](Vec2 p) { return White(std::abs(Circle(p, {0, 0}, 112)) - 13); });
}

SpritePtr Glow() {
    // White everywhere, with only the alpha falling, from 1 in the middle to 0 at 64, the sprite's
    // edge.
    return Shared("Glow", Vec2(128), 0,
                  [](Vec2 p) { return Color(1, 1, 1, 1 - glm::smoothstep(0.0f, 64.0f, glm::length(p))); });
}

SpritePtr Rays() {
    return Shared("Rays", Vec2(384), 0, [](Vec2 p) {
        const Vec2 ray = Wedge(p, 12);
        // Negative within about 7.4 degrees of a wedge's middle, so each of the 12 rays takes up
        // roughly half of its 30 degrees. The product then fades them out from 40 to 192.
        return White(ray.x - 0.13f * ray.y) *
               Color(1, 1, 1, 1 - glm::smoothstep(40.0f, 192.0f, glm::length(p)));
    });
}

SpritePtr Cloud() {
    return Shared("Cloud", {400, 240}, 0, [](Vec2 p) {
        return White(
            Union({Box(p, {0, -52}, {194, 62}, 62), Circle(p, {-66, 8}, 76), Circle(p, {42, 18}, 96)}));
    });
}

SpritePtr Stripes() {
    return Shared("Stripes", {512, 128}, 0, [](Vec2 p) {
        Color picture = palette::Shade(palette::kWhite, 0.88f);
        // Stripes 16 wide, repeating every 32. The width of 512 is 16 repeats, and the lean over a
        // height of 128 is 64, or 2 repeats, so the picture joins up with itself in both
        // directions.
        Lay(picture, std::abs(std::remainder(p.x - p.y / 2, 32.0f)) - 8, palette::kWhite);
        return picture;
    });
}

SpritePtr ButtonFace(Color color) {
    constexpr float kHalf = 72;
    const std::string name = fmt::format("Button {} {} {}", color.r, color.g, color.b);
    return Shared(name, Vec2(2 * kHalf), kHalf - 1, [color](Vec2 p) {
        constexpr float kRim = 6;
        constexpr float kLip = 12;
        const float body = Circle(p, {0, 0}, kHalf - 1 - kRim);
        Color picture(0);
        Lay(picture, body - kRim, palette::kInk);
        Lay(picture, body, palette::Shade(color, 0.72f));
        // Three layers over the ink, each cut to the body. This circle ends at y = -54 and the
        // body at -65, which leaves a dark lip of 11 at the bottom. The next layer also stops at y
        // = 59, so a light band of 6 remains at the top.
        Lay(picture, std::max(body, Circle(p, {0, kLip}, kHalf - kRim)), palette::Shade(color, 1.3f));
        Lay(picture, std::max({body, Circle(p, {0, kLip}, kHalf - kRim), Circle(p, {0, -7}, kHalf - kRim)}),
            color);
        return picture;
    });
}

SpritePtr Dot(Color color) {
    return Shared(fmt::format("Dot {} {} {}", color.r, color.g, color.b), Vec2(64), 0, [color](Vec2 p) {
        Color picture(0);
        Lay(picture, Circle(p, {0, 0}, 31), palette::kInk);
        Lay(picture, Circle(p, {0, 0}, 23), color);
        return picture;
    });
}

SpritePtr Of(Icon icon, bool dimmed) {
    return Shared(fmt::format("Icon {} {}", static_cast<int>(icon), dimmed), Vec2(kIconSize), 0, [=](Vec2 p) {
        const float shape = Silhouette(icon, p);
        Color picture(0);
        // From the back to the front: the grown shape in ink, the white shape, then the details.
        // Another order would cover the outline or the colours.
        Lay(picture, shape - kOutline, palette::kInk);
        Lay(picture, shape, palette::kWhite);
        PaintDetails(picture, icon, p, shape);
        // Halfway to slate, with the alpha untouched, so the dimmed icon keeps its outline's
        // shape. It is a separate sprite with its own name.
        return dimmed ? Color(glm::mix(Vec3(picture), Vec3(palette::kSlate), 0.5f), picture.a) : picture;
    });
}

}  // namespace content::sprites
