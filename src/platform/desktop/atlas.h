#pragma once

#include <optional>
#include <vector>

#include "platform/desktop/gl.h"

namespace platform {

// One texture for all the interface's pictures and letters, so that a canvas is one draw call.
class Atlas {
public:
    // Pixels go row by row from the bottom, with premultiplied alpha. Gives the picture's texture
    // coordinates; throws when there is no room left.
    engine::Rect Add(engine::Vector2Int size, const std::vector<engine::Color>& pixels);

    void Bind() const { _texture.Bind(0); }

private:
    static constexpr int kSize = 2048;
    static constexpr int kLevels = 3;

    engine::Vector2Int Reserve(engine::Vector2Int size);

    gl::Texture _texture{engine::Vector2Int(kSize), GL_RGBA8, kLevels};
    // Each shelf's next free spot, and its height.
    std::vector<std::pair<engine::Vector2Int, int>> _shelves;
    int _usedHeight = 0;
};

}  // namespace platform
