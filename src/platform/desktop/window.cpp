/*
 * Opens an SDL window with an OpenGL ES 3.0 context, visible or offscreen, and closes both again.
 * The constructor picks the video driver and sets hints before SDL starts, then the context's
 * attributes before the window is made, since each is read at that step. Afterwards the window
 * reports its size in pixels, converts pointer positions to them and shows finished frames.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

using namespace engine;

namespace platform {
namespace {

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Left to itself, SDL settles for a driver that shows nothing.
void ChooseDriver(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        // The override beats a driver named in the environment, while the plain hint below gives
        // way to one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    } else if (!IsSet("SDL_VIDEODRIVER")) {
        throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
}

[[noreturn]] void Fail(const std::string& what) {
    // The error is copied first, because shutting SDL down may clear it.
    const std::string message = what + ": " + SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(message);
}

// The default size, or as much of it as the desktop has room for.
Vector2Int DefaultSize() {
    constexpr int kHeight = 960;
    constexpr int kRoomForTitleBar = 60;
    SDL_Rect desktop{};
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h > 2 * kRoomForTitleBar;
    // A desktop 768 high leaves 708, so the window is 398 by 708; one of 1080 has room for the
    // full 540 by 960.
    const int height = known ? std::min(kHeight, desktop.h - kRoomForTitleBar) : kHeight;
    return {height * 9 / 16, height};
}

}  // namespace

Window::Window(Kind kind, std::optional<Vector2Int> wantedSize) {
    ChooseDriver(kind);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A touch would otherwise arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("The display can't be opened");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const Vector2Int size = wantedSize ? *wantedSize : DefaultSize();
    _window = SDL_CreateWindow("Emberline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) Fail("The window can't be opened");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("OpenGL ES 3.0 isn't available");
    SDL_GL_SetSwapInterval(1);
}

// The context goes before its window, and both before SDL itself.
Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

DisplayInfo Window::Describe() const {
    // The density stays unknown: it only sizes a strip for banners, which a desktop doesn't have.
    DisplayInfo display;
    SDL_GL_GetDrawableSize(_window, &display.size.x, &display.size.y);
    // Keeps both sides at 1 or more, even if the window has no drawable area.
    display.size = glm::max(display.size, Vector2Int(1));
    SDL_DisplayMode mode{};
    // A rate of 0 means that SDL doesn't know it; the default of DisplayInfo then stands.
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0 && mode.refresh_rate > 0) {
        display.refreshRate = mode.refresh_rate;
    }
    return display;
}

Vec2 Window::ToPixels(Vector2Int point) const {
    Vector2Int size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // Aims at the middle of the point. In a window of 400 by 800 with 800 by 1600 pixels, the top
    // left point (0, 0) becomes (1, 1599).
    const Vec2 fraction = (Vec2(point) + 0.5f) / Vec2(glm::max(size, Vector2Int(1)));
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Describe().size);
}

void Window::Present() const {
    SDL_GL_SwapWindow(_window);
}

}  // namespace platform
