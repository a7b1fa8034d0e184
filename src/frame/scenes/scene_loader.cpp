/*
 * Replaces one scene with another as a routine spread over many frames: the screen is covered
 * first, the load runs behind it, and the cover lifts at the end.
 */
#include "frame/scenes/scene_loader.h"

#include "engine/scene/scenes.h"
#include "frame/fader/scene_fader_controller.h"

using namespace engine;

void SceneLoader::Construct(SceneFaderController& sceneFaderController) {
    _sceneFaderController = sceneFaderController;
}

void SceneLoader::Initialize() {
    _levelsCount = Scenes::CountInBuild() - 1;
}

Routine SceneLoader::LoadScene(int sceneIndex) {
    // A cover that is still going down counts as shown, but would hide nothing.
    while (_sceneFaderController->IsGoingDown()) co_await NextFrame();
    _sceneFaderController->Show();
    while (!_sceneFaderController->Shown()) co_await NextFrame();

    OnLevelStartLoading.Raise();
    co_await Scenes::Load(sceneIndex);
    // Stored before the event, so that its listeners already get the new index from CurrentScene.
    _currentScene = sceneIndex;
    OnLevelLoaded.Raise();
    _sceneFaderController->Hide();
}

Routine SceneLoader::UnloadScenes() {
    co_await Scenes::Unload();
    _currentScene = 0;
}
