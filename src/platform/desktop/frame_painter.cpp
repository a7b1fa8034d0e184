/*
 * Paints one frame: the main camera's scene goes into an off-screen picture, which reaches the
 * output either as a plain copy or through a pass that adds glow and vignette. The canvases are
 * painted last, straight onto the output, so these effects don't touch them. Paint returns the
 * number of draw calls counted since the last frame and resets the counter.
 */
#include "platform/desktop/frame_painter.h"

#include "engine/camera/camera.h"
#include "engine/machine/screen.h"

using namespace engine;

namespace platform {

using Kind = gl::Target::Kind;

int FramePainter::Paint(const gl::Surface& output) {
    const Camera* camera = Camera::Main();
    if (camera) {
        PaintPicture(*camera, output);
    } else {
        // Without a camera nothing else covers the output, so the previous content has to be
        // cleared away.
        output.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _canvases.Paint(camera, output);
    return std::exchange(gl::drawCalls, 0);
}

void FramePainter::PaintPicture(const Camera& camera, const gl::Surface& output) {
    const Kind kind = Quality::Current().antiAliasing ? Kind::AntiAliased : Kind::ColorAndDepth;
    const gl::Target& picture = gl::Target::Ensure(_picture, Screen::RenderSize(), kind);
    _scene.Paint(camera, picture.GetSurface());
    // Comes after the scene is painted, as the copy and the effects below read the finished
    // picture.
    const gl::Surface resolved = picture.Resolve();

    const float bloom = PostProcessVolume::IntensityOf(PostEffect::Kind::Bloom);
    const float vignette = PostProcessVolume::IntensityOf(PostEffect::Kind::Vignette);
    if (bloom == 0 && vignette == 0) {
        resolved.CopyTo(output);
        return;
    }
    // With vignette alone the glow passes are skipped, and the picture itself fills the second
    // texture slot while the bloom strength is 0.
    const gl::Texture& glow =
        bloom > 0 ? PaintGlow(picture.GetTexture(), resolved.size) : picture.GetTexture();
    // Has to follow PaintGlow, which binds targets of its own.
    output.Bind();
    glow.Bind(1);
    picture.GetTexture().Bind(0);
    _compose.Use();
    _compose.Set("glow", 1);
    _compose.Set("settings", Vec4(bloom, vignette, 0, 0));
    gl::DrawFullScreen();
}

const gl::Texture& FramePainter::PaintGlow(const gl::Texture& picture, Vector2Int size) {
    constexpr int kGlowHeight = 192;
    // Keeps the picture's proportions at a height of 192: 1920 by 1080 gives 341 by 192. The width
    // stays between 1 and 768 for extreme shapes.
    const Vector2Int small(std::clamp(kGlowHeight * size.x / size.y, 1, 4 * kGlowHeight), kGlowHeight);
    const gl::Target& glow = gl::Target::Ensure(_glow, small, Kind::Color);
    const gl::Target& halfBlurred = gl::Target::Ensure(_halfBlurredGlow, small, Kind::Color);
    const auto pass = [&](const gl::Program& program, const gl::Texture& from, const gl::Target& to,
                          Vec2 step) {
        to.GetSurface().Bind();
        from.Bind(0);
        program.Use();
        program.Set("settings", Vec4(step / Vec2(small), 0, 0));
        gl::DrawFullScreen();
    };
    pass(_brightPass, picture, glow, {0.25f, 0.25f});
    // Blurs along x into the second target and then along y back into the first, since a pass
    // can't read the texture that it draws to. Each step is one texel of the small size.
    pass(_blur, glow.GetTexture(), halfBlurred, {1, 0});
    pass(_blur, halfBlurred.GetTexture(), glow, {0, 1});
    return glow.GetTexture();
}

}  // namespace platform
