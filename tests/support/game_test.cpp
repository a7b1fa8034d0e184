/*
 * This fixture boots the whole game round given level scenes and steps it until the level can be
 * played. Lookups go to the active level first.
 */
#include "support/game_test.h"

#include "content/game.h"
#include "engine/camera/camera.h"
#include "frame/boot/application_states.h"
#include "frame/fader/scene_fader_controller.h"

using namespace engine;
using namespace Orvik::StateMachine;

std::vector<SceneDescription> GameTest::BareLevels(int count) {
    std::vector<SceneDescription> levels;
    for (int number = 1; number <= count; ++number) {
        // Names count from 1, so three levels are "Level 1" to "Level 3".
        levels.push_back(
            {"Level " + std::to_string(number), [](Node& root) { root.AddChild("Camera").Add<Camera>(); }});
    }
    return levels;
}

void GameTest::Boot(const std::vector<SceneDescription>& levelScenes) {
    Launch(content::MakeGameOfScenes(levelScenes));
    WaitForLevel();
}

void GameTest::WaitForLevel() {
    // A failed ASSERT leaves only this function, so the calling test runs on. The last log line is
    // added as a hint.
    ASSERT_TRUE(RunUntil([] {
        return Resolve<ApplicationStateMachine>().IsIn<GameApplicationState>() &&
               !Resolve<SceneFaderController>().Shown();
    })) << (log.empty() ? "" : log.back().text);
}

Node& GameTest::Named(const std::string& name) {
    Node* found = Scenes::Active().root.Find(name);
    if (!found) found = Scenes::Persistent().root.Find(name);
    if (!found) throw std::runtime_error("No node is named " + name);
    return *found;
}
