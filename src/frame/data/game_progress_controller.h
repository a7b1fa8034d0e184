#pragma once

#include "frame/data/data_controller.h"

namespace Orvik::StateMachine {
class ApplicationStateMachine;
}

// The level number, the progress flags and experience, and the way from a level number to its scene.
class GameProgressController : public DataController {
public:
    engine::Event<> OnProressChanged;
    // Scene 0 is the boot scene; the levels follow it.
    int LevelsCount;

    GameProgressController();
    void Construct(Orvik::StateMachine::ApplicationStateMachine& applicationStateMachine);
    void Initialize() override;

    int CurrentLevel() const { return _currentLevel; }
    bool LevelGeneratedFirstTime() const { return _levelGeneratedFirstTime; }
    bool TutorialCompleted() const { return _tutorialCompleted; }
    int XPLevel() const { return _XPLevel; }
    int CurrentResources() const { return _currentResources; }

    void SetCurrentLevel(int level) { Set(_currentLevel, level); }
    void SetLevelGeneratedFirstTime(bool value) { Set(_levelGeneratedFirstTime, value, OnProressChanged); }
    void SetTutorialCompleted(bool value) { Set(_tutorialCompleted, value, OnProressChanged); }
    void SetXPLevel(int level) { Set(_XPLevel, level, OnProressChanged); }
    void SetCurrentResources(int points) { Set(_currentResources, points, OnProressChanged); }

    // Each of the following does nothing while a level is loading, or for a number below 1.
    bool IsLoading() const;
    // Starts loading that level, and writes nothing. Numbers beyond the last scene cycle.
    void ToLevel(int level);
    void ToCurrentLevel() { ToLevel(_currentLevel); }
    // Also saves the new number, and shuts the outgoing level out of the records.
    void NextLevel();
    // As ToLevel, but a different level starts from its own map. Coins, upgrades and experience stay.
    void JumpToLevel(int level);

private:
    void WriteBack() override;
    bool CanGoTo(int level) const { return level >= 1 && !IsLoading(); }
    void LeaveFor(int level);

    engine::Ref<Orvik::StateMachine::ApplicationStateMachine> _applicationStateMachine;
    int _currentLevel = 0;
    bool _levelGeneratedFirstTime = false;
    bool _tutorialCompleted = false;
    int _XPLevel = 0;
    int _currentResources = 0;
};
