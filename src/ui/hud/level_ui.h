/*
 * A level label with a restart button, both following the scene loader and the progress
 * controller.
 */
#pragma once

#include <string>

#include "ui/screens/base_screens.h"

class GameProgressController;
class SceneLoader;

namespace Orvik::UI {

// The level's number, and the button that loads the level again.
class LevelUI : public BaseUIBehaviour {
public:
    engine::Ref<engine::Text> levelText;
    // `{0}` is replaced by the current level's number, so level 3 reads "Level 3".
    std::string levelFormat = "Level {0}";
    engine::Ref<engine::Button> restartButton;

    // Has to come before `OnEnable`, which subscribes to the scene loader.
    void Construct(SceneLoader& sceneLoader, GameProgressController& progress);

private:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelStartLoading();
    void OnLevelLoaded();
    void SetLevel();
    void OnRestartButtonClicked();

    engine::Ref<SceneLoader> _sceneLoader;
    engine::Ref<GameProgressController> _progressController;
};

}  // namespace Orvik::UI
