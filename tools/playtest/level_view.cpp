/*
 * Reads the state of the running game from the active scene, by finding the level's component in
 * its tree or resolving controllers from its container. The lookup is repeated at each call, so no
 * reference is kept here across a change of level.
 */
#include "playtest/level_view.h"

#include "frame/data/game_progress_controller.h"
#include "frame/data/game_resources_controller.h"
#include "frame/fader/scene_fader_controller.h"

namespace playtest {

SceneInitializer* LoadedLevel() {
    return engine::Scenes::Active().root.GetInChildren<SceneInitializer>();
}

int LevelNumber() {
    return Resolve<GameProgressController>().CurrentLevel();
}

bool IsInPlay() {
    return !Resolve<GameProgressController>().IsLoading() && !Resolve<SceneFaderController>().Shown();
}

bool CanAfford(const UpgradesController& shop, Upgrade upgrade) {
    return Resolve<GameResourcesController>().Coins() >= shop.Price(upgrade);
}

}  // namespace playtest
