#pragma once

#include <vector>

#include "engine/scene/template.h"

class GameProgressController;
class SceneLoader;

namespace Orvik::UI {

class LevelInProgressBarUI;

// A row of markers that shows the finished levels and the current one. It starts over after its last marker.
class LevelsProgressUI : public engine::Component {
public:
    engine::Template<LevelInProgressBarUI> commonLevelPrefab;
    engine::Template<LevelInProgressBarUI> lastLevelPrefab;
    int levelsCount = 7;  // at least 1

    void Construct(SceneLoader& sceneLoader, GameProgressController& progress);

    void Refresh();
    void Refresh(int /*sceneId*/) { Refresh(); }

private:
    void Start() override;
    void CreateLevels();
    void Show() { node.SetActive(true); }
    void Hide() { node.SetActive(false); }

    engine::Ref<SceneLoader> _sceneLoader;
    engine::Ref<GameProgressController> _progressController;
    std::vector<engine::Ref<LevelInProgressBarUI>> levels;
};

}  // namespace Orvik::UI
