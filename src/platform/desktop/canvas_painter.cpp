/*
 * Turns the canvases' images and texts into quads and draws them in as few calls as it can.
 * PaintCanvases sets the clip and the matrix that the Add methods below it rely on; their quads
 * gather in _vertices until Flush sends them off, at a change of clip or at the end. Sprites are
 * painted into the atlas when first met and found by name afterwards.
 */
#include "platform/desktop/canvas_painter.h"

#include <array>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

using namespace engine;

namespace platform {
namespace {

// The part of a rectangle that a part of the unit square stands for.
Rect PartOf(const Rect& whole, const Rect& fraction) {
    return {whole.min + whole.size * fraction.min, whole.size * fraction.size};
}

Rect FilledFraction(const Image& image) {
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    return {{image.fillFrom == Image::FillFrom::Right ? 1 - amount : 0, 0}, {amount, 1}};
}

// The first little bit of a bar is a dot, which stays inside the bar's round end.
Rect Rounded(const Rect& filled, const Rect& whole) {
    // In a bar of 200 by 20, a filled part 8 wide becomes a dot of 8 by 8 in its middle; from 20
    // on it is left alone.
    const float thinnest = std::min(filled.size.x, filled.size.y);
    if (thinnest >= std::min(whole.size.x, whole.size.y)) return filled;
    return {filled.Center() - thinnest / 2, Vec2(thinnest)};
}

Color PressTint(const Image& image) {
    const auto* button = image.node.Get<Button>();
    return button && button->IsPressed() ? Color(0.8f, 0.8f, 0.8f, 1) : kWhite;
}

}  // namespace

// A plain rectangle samples the middle of one white texel, with no extent, so it can share the
// atlas and the draw call with pictures. The atlas is used here, so it must be declared before
// _plainUv.
CanvasPainter::CanvasPainter() : _plainUv{_atlas.Add({1, 1}, {kWhite}).Center(), Vec2(0)} {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    gl::Attribute(0, 4, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 4, sizeof(Vertex), offsetof(Vertex, color));
    // Three floats: the edge travels behind the two texture coordinates.
    gl::Attribute(2, 3, sizeof(Vertex), offsetof(Vertex, uv));
}

void CanvasPainter::Paint(const Camera* camera, const gl::Surface& surface) {
    surface.Bind();
    _program.Use();
    glEnable(GL_BLEND);
    // Colours are already multiplied by their alpha, in AddQuad and in the atlas alike, so the
    // source is not multiplied again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (camera) PaintCanvases(Canvas::Space::World, camera->ViewProjection());
    const Vec2 size = surface.size;
    // One unit is one pixel, from the bottom left. The depth range leaves room for graphics tilted
    // out of the screen's plane.
    PaintCanvases(Canvas::Space::Screen, glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -size.y, size.y));
    Flush();
    glDisable(GL_BLEND);
}

void CanvasPainter::PaintCanvases(Canvas::Space space, const Mat4& viewProjection) {
    const auto paint = [&](const Graphic& graphic, const Canvas::Inherited& inherited) {
        if (graphic.color.a * inherited.alpha <= 0) return;
        // The clip is applied when drawing, so quads gathered under the old one must go out first.
        if (inherited.clip != _clip) Flush();
        _clip = inherited.clip;
        _toClipSpace = viewProjection * graphic.node.WorldMatrix();
        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            AddImage(*image, image->color * PressTint(*image) * Color(1, 1, 1, inherited.alpha));
        } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
            AddText(*text, inherited.alpha);
        }
    };
    for (const Canvas* canvas : Canvas::Sorted(space)) canvas->ForEachGraphic(paint);
}

void CanvasPainter::AddImage(const Image& image, Color color) {
    const Rect fraction = FilledFraction(image);
    const Rect box = PartOf(image.rect.LocalRect(), fraction);
    if (image.sprite && image.sprite->border > 0) {
        AddSliced(image.fillAmount < 1 ? Rounded(box, image.rect.LocalRect()) : box, *image.sprite, color);
    } else {
        // The texture is cut by the same fraction as the box, so a partly filled picture is
        // uncovered rather than squeezed.
        AddQuad(box, image.sprite ? PartOf(UvOf(*image.sprite), fraction) : _plainUv, color);
    }
}

void CanvasPainter::AddSliced(const Rect& box, const Sprite& sprite, Color color) {
    const auto cuts = [](const Rect& whole, Vec2 rim) {
        return std::array{whole.min, whole.min + rim, whole.Max() - rim, whole.Max()};
    };
    const Rect& uv = UvOf(sprite);
    // In a low box the rim shrinks to fit: a border of 12 in a box of 200 by 16 becomes 8, and the
    // middle row, now without height, is dropped by AddQuad. The texture keeps its full border, so
    // the corners are scaled, not cropped.
    const auto boxCuts = cuts(box, Vec2(std::min({sprite.border, box.size.x / 2, box.size.y / 2})));
    const auto uvCuts = cuts(uv, uv.size * sprite.border / sprite.size);
    for (std::size_t i = 0; i < 9; ++i) {
        // Slice 5 is column 2, row 1: between the last two cuts across and the middle two upwards.
        const auto slice = [column = i % 3, row = i / 3](const std::array<Vec2, 4>& at) {
            const Vec2 low(at[column].x, at[row].y);
            return Rect{low, Vec2(at[column + 1].x, at[row + 1].y) - low};
        };
        AddQuad(slice(boxCuts), slice(uvCuts), color);
    }
}

void CanvasPainter::AddText(const Text& text, float alpha) {
    constexpr float kBoldening = 0.014f;  // in font sizes
    const auto letters = _font.LayOut(text);
    const auto addLayer = [&](Color color, float growth) {
        // No growth gives 0.5, and growth by the field's whole reach gives 0, so it has to stay
        // below that reach.
        const float edge = 0.5f - 0.5f * growth / Font::kFieldReach;
        for (const auto& letter : letters)
            AddQuad(letter.box, letter.uv, color * Color(1, 1, 1, alpha), edge);
    };
    // The outline is a fatter copy laid under the letters, and it fades with the text's own alpha.
    if (text.outline > 0)
        addLayer(text.outlineColor * Color(1, 1, 1, text.color.a), kBoldening + text.outline);
    addLayer(text.color, kBoldening);
}

void CanvasPainter::AddQuad(const Rect& box, const Rect& uv, Color color, float edge) {
    if (box.size.x <= 0 || box.size.y <= 0) return;
    const float alpha = std::min(color.a, 1.0f);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
        // Corners are transformed here, not in the shader, so graphics with different matrices can
        // share a draw call.
        _vertices.push_back({_toClipSpace * Vec4(box.min + box.size * corner, 0, 1),
                             Color(Vec3(color) * alpha, alpha), uv.min + uv.size * corner, edge});
    }
}

void CanvasPainter::Flush() {
    if (_vertices.empty()) return;
    if (_clip) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(RoundToInt(_clip->min.x), RoundToInt(_clip->min.y), RoundToInt(_clip->size.x),
                  RoundToInt(_clip->size.y));
    }
    _atlas.Bind();
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    ++gl::drawCalls;
    // Switched off even if there was no clip, so that the next batch starts unrestricted.
    glDisable(GL_SCISSOR_TEST);
    _vertices.clear();
}

const Rect& CanvasPainter::UvOf(const Sprite& sprite) {
    // The name alone decides, so two different sprites must not share one.
    if (const auto known = _sprites.find(sprite.name); known != _sprites.end()) return known->second;
    const Vector2Int size = glm::ceil(sprite.size);
    std::vector<Color> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The paint function gets the texel's centre, measured from the sprite's middle: in a
            // sprite 4 wide, the first texel is at -1.5.
            const Color color = sprite.paint(((Vec2(x, y) + 0.5f) / Vec2(size) - 0.5f) * sprite.size);
            pixels.emplace_back(Vec3(color) * color.a, color.a);
        }
    }
    return _sprites[sprite.name] = _atlas.Add(size, pixels);
}

}  // namespace platform
