/*
 * Renders the engine's frame into a texture-backed target instead of a visible window. Draw fits
 * the target to the screen's size, paints and waits for the GPU; SavePng draws afresh, reads the
 * pixels back and writes them without alpha.
 */
#include "platform/desktop/offscreen_display.h"

#include <stb_image_write.h>

#include <stdexcept>

#include "engine/machine/screen.h"
#include "platform/desktop/frame_painter.h"
#include "platform/desktop/window.h"

using namespace engine;

namespace platform {

struct OffscreenDisplay::Parts {
    // Comes first, so the context exists before the painter's OpenGL objects and is destroyed
    // after them. Its own size doesn't limit the frame.
    Window window{Window::Kind::Offscreen, Vector2Int(16)};
    FramePainter painter;
    std::optional<gl::Target> target;
};

OffscreenDisplay::OffscreenDisplay() : _parts(std::make_unique<Parts>()) {}

OffscreenDisplay::~OffscreenDisplay() = default;

int OffscreenDisplay::Draw() {
    const gl::Target& target = gl::Target::Ensure(_parts->target, Screen::Size(), gl::Target::Kind::Color);
    const int drawCalls = _parts->painter.Paint(target.GetSurface());
    glFinish();
    return drawCalls;
}

void OffscreenDisplay::SavePng(const std::string& path) {
    Draw();
    const Vector2Int size = Screen::Size();
    std::vector<glm::u8vec4> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const std::vector<glm::u8vec3> opaque(pixels.begin(), pixels.end());
    // OpenGL gives the bottom row first, a PNG starts at the top.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), size.x, size.y, 3, opaque.data(), 0))
        throw std::runtime_error("Can't write " + path);
}

}  // namespace platform
