/*
 * Keeps the progress values and turns a level number into a scene to load. Ordinary changes are
 * saved through OnProressChanged. Leaving a level goes through LeaveFor, which shuts the old level
 * out before it loads and saves the new number.
 */
#include "frame/data/game_progress_controller.h"

#include "engine/application.h"
#include "frame/boot/application_states.h"
#include "frame/helpers/extensions.h"

using namespace engine;
using namespace Orvik::StateMachine;

GameProgressController::GameProgressController() : LevelsCount(Scenes::CountInBuild() - 1) {}

void GameProgressController::Construct(ApplicationStateMachine& applicationStateMachine) {
    _applicationStateMachine = applicationStateMachine;
}

void GameProgressController::Initialize() {
    const auto& saved = _saveLoadSystem->Data().Progress;
    _currentLevel = saved.Level;
    _levelGeneratedFirstTime = saved.LevelGeneratedFirstTime;
    _tutorialCompleted = saved.TutorialCompleted;
    _XPLevel = saved.XPLevel;
    _currentResources = saved.CurrentResources;
    SaveOn(OnProressChanged);
}

bool GameProgressController::IsLoading() const {
    return _applicationStateMachine->IsIn<LoadingSceneApplicationState>();
}

void GameProgressController::ToLevel(int level) {
    if (!CanGoTo(level)) return;
    if (LevelsCount < 1) return Abort("The game has no levels");
    _currentLevel = level;
    // With 3 levels, level 3 gives scene 3 and level 4 gives 3 % 3 + 1 = 1. The check above keeps
    // the divisor from being 0.
    _applicationStateMachine->Enter<LoadingSceneApplicationState>((level - 1) % LevelsCount + 1);
}

void GameProgressController::NextLevel() {
    const int next = Extensions::SaturatingAdd(_currentLevel, 1);
    if (CanGoTo(next)) LeaveFor(next);
}

void GameProgressController::JumpToLevel(int level) {
    // A refused number ends here too, since ToLevel checks it again, so the records below are
    // emptied only for a jump that may go ahead.
    if (level == _currentLevel || !CanGoTo(level)) return ToLevel(level);
    // Emptied in place, as the other controllers hold the same dictionaries.
    _saveLoadSystem->Data().BuildingsData.buildings->Clear();
    _saveLoadSystem->TilesData().TilesData.tiles->Clear();
    // The tiles were emptied past their controller, and WriteBack marks only the main record.
    _saveLoadSystem->TilesData().IsChanged = true;
    _levelGeneratedFirstTime = false;
    LeaveFor(level);
}

void GameProgressController::LeaveFor(int level) {
    OutgoingLevel::ShutOut();
    ToLevel(level);
    // Calls WriteBack directly, as Save does nothing once the level is shut out. It follows
    // ToLevel so that the new number is written.
    WriteBack();
}

void GameProgressController::WriteBack() {
    auto& data = _saveLoadSystem->Data();
    data.IsChanged = true;
    // Filled by position: two flags or two numbers swapped here would still compile.
    data.Progress = {_currentLevel, _levelGeneratedFirstTime, _tutorialCompleted, _XPLevel,
                     _currentResources};
    _saveLoadSystem->Save();
}
