#pragma once

#include "platform/desktop/canvas_painter.h"
#include "platform/desktop/scene_painter.h"

namespace platform {

// Draws the running engine's frame: the 3D picture at the render resolution, its effects, then the canvases.
class FramePainter {
public:
    // Gives the number of draw calls that it took.
    int Paint(const gl::Surface& output);

private:
    void PaintPicture(const engine::Camera& camera, const gl::Surface& output);
    // The bright parts of the picture, small and blurred.
    const gl::Texture& PaintGlow(const gl::Texture& picture, engine::Vector2Int size);

    ScenePainter _scene;
    CanvasPainter _canvases;
    gl::Program _brightPass{"effects.glsl", "#define BRIGHT_PASS\n"};
    gl::Program _blur{"effects.glsl", "#define BLUR\n"};
    gl::Program _compose{"effects.glsl"};
    std::optional<gl::Target> _picture;
    std::optional<gl::Target> _glow;
    std::optional<gl::Target> _halfBlurredGlow;
};

}  // namespace platform
