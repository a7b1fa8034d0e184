/*
 * Keeps the level label up to date and holds the restart button back during a load. The scene
 * loader's events drive both: the start of a load disables the button, and its end enables it and
 * rewrites the label from the progress controller. These events are heard only while the component
 * is enabled, whereas the click handler is added in `Init`.
 */
#include "ui/hud/level_ui.h"

#include <fmt/format.h>

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frame/data/game_progress_controller.h"
#include "frame/helpers/taptic.h"
#include "frame/scenes/scene_loader.h"

namespace Orvik::UI {

void LevelUI::Construct(SceneLoader& sceneLoader, GameProgressController& progress) {
    _sceneLoader = sceneLoader;
    _progressController = progress;
}

void LevelUI::Init() {
    BaseUIBehaviour::Init();
    restartButton->OnClick.Add(this, &LevelUI::OnRestartButtonClicked);
}

void LevelUI::OnEnable() {
    _sceneLoader->OnLevelLoaded.Add(this, &LevelUI::OnLevelLoaded);
    _sceneLoader->OnLevelStartLoading.Add(this, &LevelUI::OnLevelStartLoading);
    // A level that starts on its win screen has loaded while the label was off.
    if (_sceneLoader->CurrentScene() != 0) SetLevel();
}

void LevelUI::OnDisable() {
    // Undoes what `OnEnable` added, so that enabling again does not subscribe twice.
    _sceneLoader->OnLevelLoaded.Remove(this, &LevelUI::OnLevelLoaded);
    _sceneLoader->OnLevelStartLoading.Remove(this, &LevelUI::OnLevelStartLoading);
}

void LevelUI::OnLevelStartLoading() {
    restartButton->interactable = false;
}

void LevelUI::OnLevelLoaded() {
    restartButton->interactable = true;
    SetLevel();
}

void LevelUI::SetLevel() {
    // The format is read at run time, so a malformed one throws here and is not caught by the
    // compiler.
    levelText->text = fmt::format(fmt::runtime(levelFormat), _progressController->CurrentLevel());
}

void LevelUI::OnRestartButtonClicked() {
    _progressController->ToCurrentLevel();
    Taptic::Selection();
}

}  // namespace Orvik::UI
