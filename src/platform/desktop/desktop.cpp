/*
 * Opens the window, builds the engine and runs the frame loop until a signal, a quit event or an
 * abort by the engine ends it. In each turn the SDL events go to Input and the engine first, then
 * the engine steps by the measured time, and the result is painted and presented. The signal
 * handler and the event handler share one quit flag, which the loop checks at the start of a turn.
 */
#include "platform/desktop/desktop.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/engine.h"
#include "engine/machine/screen.h"
#include "engine/ui/input.h"
#include "platform/desktop/desktop_machine.h"
#include "platform/desktop/frame_painter.h"
#include "platform/desktop/window.h"

using namespace engine;

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Finger ids are masked to 0 or more, so the mouse can't be mistaken for a finger.
constexpr int kMousePointer = -1;

// A signal handler may write to this type without a data race; it does nothing else, and the loop
// does the actual stopping.
volatile std::sig_atomic_t quitRequested = 0;

void CatchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { quitRequested = 1; });
    // Writing to a connection that the other side has closed would otherwise kill the process. The
    // HTTP calls set CURLOPT_NOSIGNAL, with which libcurl leaves this signal to the program.
    std::signal(SIGPIPE, SIG_IGN);
}

void ReportFinger(const SDL_TouchFingerEvent& finger) {
    const auto id = static_cast<int>(finger.fingerId & 0x7fffffff);
    // SDL gives fingers as fractions of the window with y running down, while Input takes pixels
    // with y running up: on a screen of 1920 by 1080, (0.5, 0.25) becomes (960, 810).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Screen::Size();
    if (finger.type == SDL_FINGERDOWN) Input::Press(id, position);
    if (finger.type == SDL_FINGERMOTION) Input::Move(id, position);
    if (finger.type == SDL_FINGERUP) Input::Release(id, position);
}

void ReportMouseButton(const SDL_MouseButtonEvent& button, const Window& window) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const auto report = button.state == SDL_PRESSED ? &Input::Press : &Input::Release;
    report(kMousePointer, window.ToPixels({button.x, button.y}));
}

void ReportArrowKeys() {
    // SDL refreshes this array while it gathers events, so the event loop has to run first.
    // Opposite keys held together cancel out to 0.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    Input::SetRawAxes({keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT],
                       keys[SDL_SCANCODE_UP] - keys[SDL_SCANCODE_DOWN]});
}

class MainLoop {
public:
    MainLoop(DesktopMachine& machine, const Window& window, Engine& engine)
        : _machine(machine), _window(window), _engine(engine) {}

    void Run() {
        while (!quitRequested && !_engine.IsAborted()) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            if (_minimised) {
                constexpr int kNapMs = 100;
                // With no place to put the event, SDL leaves it in the queue for the loop above.
                // The time limit is there for signals, which set the flag without necessarily
                // waking SDL.
                SDL_WaitEventTimeout(nullptr, kNapMs);
                continue;
            }
            ReportArrowKeys();
            // Refreshed before the step, so that the engine and the painter both work with the
            // window's present size.
            _machine.display = _window.Describe();
            _engine.Step(AwaitFrame());
            _painter.Paint({0, _machine.display.size});
            _window.Present();
        }
    }

private:
    // Gives the seconds since the frame before.
    double AwaitFrame() {
        // Where the display keeps the pace itself, a frame is never this much too early.
        constexpr Duration kSlack{0.002};
        const int rate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : Screen::RefreshRate();
        // At a rate of 60 a frame is due 16.7 ms after the last. A loop that gets here after 10 ms
        // sleeps for the rest; one that gets here after 15 ms is within the slack and goes
        // straight on.
        const auto due = _lastFrame + Duration(1.0 / rate);
        if (Clock::now() + kSlack < due) std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        return Duration(now - std::exchange(_lastFrame, now)).count();
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: quitRequested = 1; break;
            case SDL_WINDOWEVENT: Handle(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: ReportMouseButton(event.button, _window); break;
            case SDL_MOUSEMOTION:
                Input::Move(kMousePointer, _window.ToPixels({event.motion.x, event.motion.y}));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: ReportFinger(event.tfinger); break;
            case SDL_TEXTINPUT: Input::Type(event.text.text); break;
            case SDL_KEYDOWN:
                // SDL reports Backspace as a key and not as text, so it is passed on as a control
                // character.
                if (event.key.keysym.sym == SDLK_BACKSPACE) Input::Type("\b");
                break;
            default: break;
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: _engine.SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: _engine.SetFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
                // Maximising and restoring both mean that the window can be seen again, so either
                // one lifts the pause.
                _minimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
                _engine.SetPaused(_minimised);
                break;
            default: break;
        }
    }

    DesktopMachine& _machine;
    const Window& _window;
    Engine& _engine;
    FramePainter _painter;
    Clock::time_point _lastFrame = Clock::now();
    bool _minimised = false;
};

}  // namespace

// The order matters: the painter inside MainLoop needs the window to exist, and the engine keeps
// using the machine. MainLoop is a temporary, so its painter is gone at the end of that statement,
// before the engine, the window and the machine are destroyed in that order.
int RunOnDesktop(Application application, const DesktopOptions& options) {
    CatchSignals();
    DesktopMachine machine(options.dataFolder);
    const Window window(Window::Kind::OnScreen, options.windowSize);
    // Set before the engine is built, so that Display() already describes the real window during
    // its construction.
    machine.display = window.Describe();
    Engine engine(machine, std::move(application));
    MainLoop(machine, window, engine).Run();
    return engine.IsAborted() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace platform
