/*
 * Carries the run from start-up into a level. Start-up sets the frame rate and asks for the
 * current level, the loading state waits for its scene in a coroutine, and a finished load enters
 * the game state, which reports the level to analytics.
 */
#include "frame/boot/application_states.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/machine/screen.h"
#include "frame/data/game_progress_controller.h"
#include "frame/scenes/scene_loader.h"
#include "services/analytics/analytics_helper.h"

using namespace engine;

namespace Orvik::StateMachine {

States ApplicationStatesFactory::CreateStates() {
    return MakeStates<StartupApplicationState, LoadingSceneApplicationState, GameApplicationState>(
        _container);
}

void StartupApplicationState::Enter() {
    constexpr int kFramesPerSecond = 60;
    Screen::SetTargetFrameRate(kFramesPerSecond);
    // The progress controller must be initialized by now: its level is 0 until then, and ToLevel
    // ignores that.
    _progressController.ToCurrentLevel();
}

void LoadingSceneApplicationState::Enter(int sceneIndex) {
    StartTask(*this, Load(sceneIndex));
}

Routine LoadingSceneApplicationState::Load(int sceneIndex) {
    try {
        co_await _sceneLoader.LoadScene(sceneIndex);
    } catch (const std::exception& error) {
        Abort(fmt::format("Level scene {} can't be loaded: {}", sceneIndex, error.what()));
        co_return;
    }
    // Until this line the machine stays in the loading state, which makes IsLoading refuse another
    // change of level.
    _applicationStateMachine.Enter<GameApplicationState>();
}

void GameApplicationState::Construct(GameProgressController& progress) {
    _gameProgressController = progress;
}

void GameApplicationState::Enter() {
    AnalyticsHelper::StartLevel(_gameProgressController->CurrentLevel());
}

}  // namespace Orvik::StateMachine
