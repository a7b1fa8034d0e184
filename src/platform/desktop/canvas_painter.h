#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "platform/desktop/font.h"

namespace platform {

// Draws the world canvases, and over them the screen canvases, at the window's own resolution.
class CanvasPainter {
public:
    CanvasPainter();

    void Paint(const engine::Camera* camera, const gl::Surface& surface);

private:
    struct Vertex {
        engine::Vec4 position;
        engine::Color color;
        engine::Vec2 uv;
        float edge;  // the field value at which a letter ends; 0 for a picture
    };

    void PaintCanvases(engine::Canvas::Space space, const engine::Mat4& viewProjection);
    void AddImage(const engine::Image& image, engine::Color color);
    void AddSliced(const engine::Rect& box, const engine::Sprite& sprite, engine::Color color);
    void AddText(const engine::Text& text, float alpha);
    void AddQuad(const engine::Rect& box, const engine::Rect& uv, engine::Color color, float edge = 0);
    void Flush();
    const engine::Rect& UvOf(const engine::Sprite& sprite);

    gl::Program _program{"canvas.glsl"};
    gl::VertexArray _layout;
    gl::Buffer _buffer;
    Atlas _atlas;
    Font _font{_atlas};
    engine::Rect _plainUv;
    std::map<std::string, engine::Rect> _sprites;  // by name
    std::vector<Vertex> _vertices;
    std::optional<engine::Rect> _clip;  // of the vertices gathered so far
    engine::Mat4 _toClipSpace{1};
};

}  // namespace platform
