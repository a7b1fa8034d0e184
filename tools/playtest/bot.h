#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/random.h"
#include "gameplay/economy/upgrades_controller.h"
#include "playtest/finger.h"

class SceneInitializer;
class Workbench;

namespace playtest {

// Plays the game as a keen player would. It reads the game's state but acts only through a finger. It decides
// afresh in every frame, so it can take over a game in any state.
class Bot {
public:
    explicit Bot(std::uint64_t seed) : _random(seed) {}

    // Call before each frame.
    void Act();
    // Lifts its finger, for someone else to play on.
    void LetGo() { _finger.Lift(); }

private:
    void Play(SceneInitializer& level);
    // Each of these tells whether it has taken this frame's action.
    bool FollowTutorial(SceneInitializer& level);
    bool Unload(const SceneInitializer& level);
    bool Shop(SceneInitializer& level);
    bool Tap(const engine::Node& element);
    bool TapAnyNamed(std::initializer_list<std::string_view> names);
    void Drive(const SceneInitializer& level);

    bool IsAtUsefulZone(const SceneInitializer& level);
    bool IsAtWorkbench() const;
    void ChooseGoal();
    void Pause(float least, float most);

    engine::RandomSource _random;
    Finger _finger;
    bool _isTapping = false;
    double _idleUntil = 0;  // in real time, like the next
    double _nextStop = 0;
    Upgrade _goal = Upgrade::Add;  // what it is saving for
    int _refuelBelow = 70;
    engine::Ref<SceneInitializer> _level;
    engine::Ref<Workbench> _workbench;
};

}  // namespace playtest
