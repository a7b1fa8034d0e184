/*
 * Plays the game at random through the session's player function, which it takes over for its
 * lifetime. Before a frame, Act starts a new spell if the last is over, moves and lifts the
 * fingers that are down, and may then let the bot play, seek the developer tools or do something
 * by chance. The spell sets which of these happen and how often. Presses on elements are counted
 * by name, and the time of the last one on a button tells Play whether the game can still be
 * reached.
 */
#include "playtest/monkey.h"

#include "devtools/panel/access_panel.h"
#include "devtools/panel/developer_panel_enabler.h"
#include "engine/machine/screen.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "playtest/level_view.h"
#include "ui/settings/base_settings_ui.h"

using namespace engine;
using namespace Orvik::DeveloperUtilities;

namespace playtest {
namespace {

constexpr int kFirstPointerId = 1;  // the bot has 0
constexpr double kTap = 0.05;

constexpr std::array kTexts{"1",          "2",          "3",           "4",   "5",  "6",
                            "7",          "12",         "600",         "0",   "-1", " +2 ",
                            "2147483646", "2147483647", "99999999999", "1e3", "",   "é雪🚂"};
constexpr std::array<Vector2Int, 8> kWindowSizes{
    {{1080, 1920}, {540, 960}, {1080, 2400}, {1920, 1080}, {800, 800}, {64, 64}, {1, 1}, {3000, 70}}};

bool LeavesLevel(const Node& element) {
    return element.name.starts_with("Restart") || element.name == "Load level" || element.name == "Win" ||
           element.name == "Lose";
}

}  // namespace

Monkey::Monkey(Engine& engine, DisplayInfo& display, Session& session, std::uint64_t seed)
    : _engine(engine),
      _display(display),
      _session(session),
      _formerPlayer(std::exchange(session.player, [this] { Act(); })),
      _random(seed) {}

void Monkey::Play(double seconds) {
    constexpr double kPatience = 180;
    const double end = Time::RealNow() + seconds;
    while (Time::RealNow() < end) {
        _session.Step(FrameLength());
        if (_engine.IsAborted()) throw std::runtime_error("the game gave up under the monkey");
        if (Time::RealNow() > _lastButtonPress + kPatience)
            throw std::runtime_error("the monkey can reach no button");
    }
}

void Monkey::Act() {
    if (Time::RealNow() >= _spellEnd) BeginSpell();
    MoveFingers();
    if (_botPlays) _session.GetBot().Act();
    if (_seeksTools && Time::RealNow() >= _nextErrand) WorkTowardsDeveloperTools();
    if (Chance(_actionChance)) DoSomething();
}

void Monkey::BeginSpell() {
    // Half of the spells seek the tools until a press has reached "Level number", and then one in
    // ten.
    _seeksTools = Chance(_presses.contains("Level number") ? 0.1f : 0.5f);
    _botPlays = !_seeksTools && Chance(0.6f);
    // 12 to 20 seconds if it seeks the tools, 2 to 60 if the bot plays, and else 2 to 20.
    _spellEnd = Time::RealNow() + _random.Range(_seeksTools ? 12.0f : 2.0f, _botPlays ? 60.0f : 20.0f);
    _leavesLevel = Chance(_botPlays ? 0.1f : 0.3f);
    _actionChance = _seeksTools ? 0.003f : OneOf(std::array{0.02f, 0.1f, 0.7f});
    _longFrameChance = OneOf(std::array{0.0f, 0.0005f, 0.005f});
    if (!_botPlays) _session.GetBot().LetGo();
    if (Chance(0.7f)) _display = {};
}

void Monkey::MoveFingers() {
    int id = kFirstPointerId;
    for (Touch& touch : _touches) {
        // Moves before the lift, so the release is sent for the place where the finger has got to.
        if (touch.position) Input::Move(id, *touch.position += touch.drift);
        if (touch.position && Time::RealNow() >= touch.liftTime) {
            Input::Release(id, *touch.position);
            touch.position.reset();
        }
        // A lifted finger counts too, since the id is its place in the array plus one.
        ++id;
    }
}

void Monkey::DoSomething() {
    // These tests follow one another: about 3 percent go to the window, 2.9 to typing, 66 to an
    // element and the remaining 28 to a pixel.
    if (Chance(0.03f)) return DisturbWindow();
    if (Chance(0.03f)) return Input::Type(OneOf(kTexts));
    if (Chance(0.7f)) return PressAnyElement();
    const Vec2 pixel = AnyPixel();
    const float speed = OneOf(std::array{0.0f, 3.0f, 80.0f});
    const Vec2 drift = speed * _random.InsideUnitCircle();
    Press(pixel, PressLength(), drift);
}

void Monkey::DisturbWindow() {
    switch (_random.Range(0, 4)) {
        case 0: return _engine.SetFocus(Chance(0.5f));
        case 1: return _engine.SetPaused(Chance(0.5f));
        case 2: _display = {.size = OneOf(kWindowSizes)}; return;
        default: return Input::SetRawAxes({_random.Range(-1, 2), _random.Range(-1, 2)});
    }
}

// Chance alone would never find the long hold and the code.
void Monkey::WorkTowardsDeveloperTools() {
    const Node& kept = Scenes::Persistent().root;
    const auto& access = *kept.GetInChildren<AccessPanel>(true);
    const auto& opener = *kept.GetInChildren<DeveloperPanelEnabler>(true);
    _nextErrand = Time::RealNow() + 0.5;
    // One step for each errand, chosen from what the interface shows now: open the settings, hold
    // the opener, enter the code, log in. A step whose press is blocked is tried again half a
    // second later at the earliest.
    if (!access.content->IsActive()) {
        constexpr double kHold = DeveloperPanelEnabler::_timeToOpen + 0.5;
        if (!opener._settingsUI->IsOpened()) {
            PressElement(opener._settingsUI->settingsButton->node, kTap);
        } else if (PressElement(opener.node, kHold)) {
            // Keeps another errand from starting until the hold is over.
            _nextErrand += kHold;
        }
    } else if (access.passwordInputField->GetText() != AccessPanel::PASSWORD) {
        if (PressElement(access.passwordInputField->node, kTap)) Retype(AccessPanel::PASSWORD);
    } else if (PressElement(access.loginButton->node, kTap)) {
        _seeksTools = false;
        _actionChance = 0.7f;
        _leavesLevel = Chance(0.7f);
        _spellEnd = Time::RealNow() + 15;
    }
}

void Monkey::PressAnyElement() {
    std::vector<const PointerHandler*> elements;
    for (const Canvas* canvas : Canvas::Sorted(Canvas::Space::Screen)) {
        for (const auto* handler : canvas->node.GetAllInChildren<PointerHandler>()) {
            if (_leavesLevel || !LeavesLevel(handler->node)) elements.push_back(handler);
        }
    }
    if (elements.empty()) return;
    const Node& element = OneOf(elements)->node;
    // Typing follows just a press that got through, or the text would go to whatever had the focus
    // before.
    if (PressElement(element, PressLength()) && element.Get<TextInput>()) Retype(OneOf(kTexts));
}

bool Monkey::PressElement(const Node& element, double seconds) {
    const auto pixel = Finger::PointOn(element);
    if (!pixel) return false;
    // A slider is dragged; on other elements the finger stays, so the release falls on the pixel
    // of the press.
    Press(*pixel, seconds, element.Get<Slider>() ? 60.0f * _random.InsideUnitCircle() : Vec2(0));
    ++_presses[element.name];
    if (element.Get<Button>()) _lastButtonPress = Time::RealNow();
    return true;
}

// With a free finger, or else with one that is taken off whatever it holds.
void Monkey::Press(Vec2 pixel, double seconds, Vec2 drift) {
    auto* touch = std::ranges::find_if(_touches, [](const Touch& t) { return !t.position; });
    if (touch == _touches.end())
        touch = _touches.begin() + _random.Range(0, static_cast<int>(_touches.size()));
    const int id = kFirstPointerId + static_cast<int>(touch - _touches.begin());
    if (touch->position) Input::Release(id, *touch->position);
    *touch = {pixel, drift, Time::RealNow() + seconds};
    Input::Press(id, pixel);
    // With no length, the press and its release fall in the same frame.
    if (seconds > 0) return;
    Input::Release(id, pixel);
    touch->position.reset();
}

void Monkey::Retype(const std::string& text) {
    constexpr std::size_t kLongestText = 64;
    // 64 backspaces, more than the longest of the texts here, go first to empty the field.
    Input::Type(std::string(kLongestText, '\b') + text);
}

double Monkey::FrameLength() {
    // The doubled entries are twice as likely: 0.1 and 0.34 have a third each, 1 and 5 a sixth.
    if (Chance(_longFrameChance)) return OneOf(std::array{0.1, 0.1, 0.34, 0.34, 1.0, 5.0});
    return Chance(0.05f) ? OneOf(std::array{0.0, 0.001, 1.0 / 144, 1.0 / 30, 0.05}) : kFrame;
}

double Monkey::PressLength() {
    return OneOf(std::array{0.0, kFrame, kTap, kTap, 0.2, 1.0, 6.0});
}

// Also a little outside the window.
Vec2 Monkey::AnyPixel() {
    return Vec2{_random.Range(-0.05f, 1.05f), _random.Range(-0.05f, 1.05f)} * Screen::Size();
}

}  // namespace playtest
