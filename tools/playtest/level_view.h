#pragma once

#include "engine/scene/scenes.h"
#include "gameplay/economy/scene_initializer.h"
#include "gameplay/economy/upgrades_controller.h"

// What the bot and the session read of the running game.
namespace playtest {

// Whatever is bound in the level's container or the application's.
template <class T>
T& Resolve() {
    return engine::Scenes::Active().container.Resolve<T>();
}

// The loaded level, through the component that knows all its controllers. Null while there is none.
SceneInitializer* LoadedLevel();
int LevelNumber();
// No level is loading, and the cover is gone.
bool IsInPlay();
bool CanAfford(const UpgradesController& shop, Upgrade upgrade);

}  // namespace playtest
