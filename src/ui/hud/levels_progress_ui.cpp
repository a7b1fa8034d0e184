/*
 * Builds a centred row of markers at the start and repaints it after each level load. The level
 * number, wrapped by the row's length, picks the active marker; those before it are completed and
 * those after it inactive. A repaint also switches the row's node on.
 */
#include "ui/hud/levels_progress_ui.h"

#include "engine/ui/rect_transform.h"
#include "frame/data/game_progress_controller.h"
#include "frame/scenes/scene_loader.h"
#include "ui/hud/level_in_progress_bar_ui.h"

using namespace engine;

namespace Orvik::UI {
namespace {

float WidthOf(const Template<LevelInProgressBarUI>& marker) {
    return Ref(marker.Prototype().node.Get<RectTransform>())->Size().x;
}

}  // namespace

void LevelsProgressUI::Construct(SceneLoader& sceneLoader, GameProgressController& progress) {
    _sceneLoader = sceneLoader;
    _progressController = progress;
}

void LevelsProgressUI::Start() {
    CreateLevels();
    _sceneLoader->OnLevelLoaded.Add(this, [this] { Refresh(); });
}

void LevelsProgressUI::CreateLevels() {
    const auto count = static_cast<float>(levelsCount);
    // The last marker may have another width. With six of 100 and a last one of 170, the row is
    // 770 wide and each of the seven steps is 110.
    const float total = WidthOf(commonLevelPrefab) * (count - 1) + WidthOf(lastLevelPrefab);
    const float step = total / count;
    for (int i = 0; i < levelsCount; ++i) {
        auto& marker =
            (i + 1 < levelsCount ? commonLevelPrefab : lastLevelPrefab).Instantiate({.parent = &node});
        // Places each marker in the middle of its step, about the parent's origin: in a row of 770
        // the first is at 55 - 385 = -330 and the last at 330.
        marker.node.SetLocalPosition({step * (static_cast<float>(i) + 0.5f) - total / 2, 0, 0});
        levels.emplace_back(marker);
    }
    Refresh();
}

// With seven markers, level 7 activates the last and level 8 the first again. Level 0 gives -1,
// which matches no marker and leaves them all inactive.
void LevelsProgressUI::Refresh() {
    // Negative until the saves have been loaded.
    const int current = (_progressController->CurrentLevel() - 1) % levelsCount;
    for (int i = 0; i < std::ssize(levels); ++i) {
        levels[i]->SetInactive();
        if (i < current) levels[i]->SetCompleted();
        if (i == current) levels[i]->SetActive();
    }
    Show();
}

}  // namespace Orvik::UI
