/*
 * Packs pictures into one texture with its own hand-made smaller levels. Add surrounds a picture
 * with a rim, has Reserve find it a place, and uploads it once per level, halving it in between.
 * Reserve fills shelves from left to right and stacks new ones upwards; space is not given back.
 */
#include "platform/desktop/atlas.h"

#include <stdexcept>

using namespace engine;

namespace platform {
namespace {

struct Picture {
    Vector2Int size;
    std::vector<Color> pixels;

    // Beyond the edge, the edge goes on.
    Color At(Vector2Int point) const {
        const Vector2Int inside = glm::clamp(point, Vector2Int(0), size - 1);
        return pixels[static_cast<std::size_t>(inside.y) * static_cast<std::size_t>(size.x) +
                      static_cast<std::size_t>(inside.x)];
    }

    template <class Paint>
    static Picture Of(Vector2Int size, Paint paint) {
        Picture picture{size, {}};
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) picture.pixels.push_back(paint(Vector2Int(x, y)));
        }
        return picture;
    }

    // Averages blocks of two by two, so both sides must be even.
    Picture Halved() const {
        return Of(size / 2, [this](Vector2Int point) {
            const Vector2Int at = point * 2;
            return (At(at) + At(at + 1) + At({at.x + 1, at.y}) + At({at.x, at.y + 1})) / 4.0f;
        });
    }
};

}  // namespace

Rect Atlas::Add(Vector2Int size, const std::vector<Color>& pixels) {
    // A rim of one texel of the smallest level keeps neighbours from bleeding in.
    constexpr int kRim = 1 << (kLevels - 1);
    const Picture source{size, pixels};
    // Leaves at least 4 texels around the picture and rounds up to a multiple of 4: a width of 10
    // becomes 20. Sizes and corners thus divide evenly at each level, and the shifts below lose
    // nothing.
    Picture level =
        Picture::Of((size + 3 * kRim - 1) / kRim * kRim, [&](Vector2Int at) { return source.At(at - kRim); });
    const Vector2Int corner = Reserve(level.size);

    Bind();
    for (int index = 0; index < kLevels; ++index) {
        if (index > 0) level = level.Halved();
        std::vector<glm::u8vec4> bytes;
        for (const Color pixel : level.pixels)
            bytes.emplace_back(glm::round(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f));
        glTexSubImage2D(GL_TEXTURE_2D, index, corner.x >> index, corner.y >> index, level.size.x,
                        level.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    }
    return {Vec2(corner + kRim) / Vec2(kSize), Vec2(size) / Vec2(kSize)};
}

Vector2Int Atlas::Reserve(Vector2Int size) {
    for (auto& [next, height] : _shelves) {
        // A shelf takes what fills at least half its height, so one of 40 accepts heights from 20
        // to 40. Lower pictures would waste too much of it.
        if (size.y > height || size.y < height / 2 || next.x + size.x > kSize) continue;
        return std::exchange(next, {next.x + size.x, next.y});
    }
    if (size.x > kSize || _usedHeight + size.y > kSize)
        throw std::runtime_error("The interface's atlas is full");
    _shelves.emplace_back(Vector2Int(size.x, _usedHeight), size.y);
    return {0, std::exchange(_usedHeight, _usedHeight + size.y)};
}

}  // namespace platform
