#pragma once

#include "engine/core/event.h"
#include "engine/time/routine.h"

class SceneFaderController;

// Replaces the loaded scene behind the cover.
class SceneLoader : public engine::Object {
public:
    // The new scene has started, and the cover is about to lift.
    engine::Event<> OnLevelLoaded;
    // The cover is up, and the old scene is about to go.
    engine::Event<> OnLevelStartLoading;

    void Construct(SceneFaderController& sceneFaderController);
    void Initialize();

    // The build index of the level loaded last; 0 before the first.
    int CurrentScene() const { return _currentScene; }

    // Ends when the cover has begun to lift.
    engine::Routine LoadScene(int sceneIndex);
    engine::Routine UnloadScenes();

private:
    engine::Ref<SceneFaderController> _sceneFaderController;
    int _currentScene = 0;
    int _levelsCount = 0;
};
