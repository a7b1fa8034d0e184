#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/machine/machine.h"
#include "playtest/session.h"

namespace playtest {

// Taps, holds, drags and types at random, with several fingers, amid changes of focus and window size and
// frames of any length. For some spells the bot plays along, so that the monkey meets every part of a level.
class Monkey {
public:
    Monkey(engine::Engine& engine, engine::DisplayInfo& display, Session& session, std::uint64_t seed);
    Monkey(const Monkey&) = delete;
    ~Monkey() { _session.player = std::move(_formerPlayer); }

    // For that much simulated time. Throws if the game gives up, or leaves no button to press.
    void Play(double seconds);
    // How often a press has reached each element, by its name.
    const std::map<std::string, int>& Presses() const { return _presses; }

private:
    struct Touch {
        std::optional<engine::Vec2> position;  // unset while the finger is up
        engine::Vec2 drift{0};                 // pixels a frame
        double liftTime = 0;
    };

    void Act();
    void BeginSpell();
    void MoveFingers();
    void DoSomething();
    void DisturbWindow();
    void WorkTowardsDeveloperTools();

    void PressAnyElement();
    bool PressElement(const engine::Node& element, double seconds);
    void Press(engine::Vec2 pixel, double seconds, engine::Vec2 drift = engine::Vec2(0));
    void Retype(const std::string& text);

    double FrameLength();
    double PressLength();
    engine::Vec2 AnyPixel();
    bool Chance(float probability) { return _random.Range(0.0f, 1.0f) < probability; }
    template <class List>
    const auto& OneOf(const List& list) {
        return list[static_cast<std::size_t>(_random.Range(0, static_cast<int>(list.size())))];
    }

    engine::Engine& _engine;
    engine::DisplayInfo& _display;
    Session& _session;
    std::function<void()> _formerPlayer;
    engine::RandomSource _random;
    std::array<Touch, 4> _touches;
    std::map<std::string, int> _presses;

    double _spellEnd = 0;  // in real time, like the other times
    double _nextErrand = 0;
    double _lastButtonPress = 0;
    float _actionChance = 0;  // in a frame
    float _longFrameChance = 0;
    bool _botPlays = false;
    bool _seeksTools = false;
    bool _leavesLevel = false;  // may press what restarts or ends the level
};

}  // namespace playtest
