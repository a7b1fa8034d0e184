#pragma once

#include <optional>

#include "engine/machine/machine.h"

struct SDL_Window;

namespace platform {

// A window with a current OpenGL ES 3.0 context. There is one at a time.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    // Throws, with a line for the player, if there is no display or no such context.
    Window(Kind kind, std::optional<engine::Vector2Int> wantedSize);
    Window(const Window&) = delete;
    ~Window();

    engine::DisplayInfo Describe() const;
    // From the window system's coordinates to pixels, y up.
    engine::Vec2 ToPixels(engine::Vector2Int point) const;
    void Present() const;

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace platform
