#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace engine {

struct SceneDescription {
    std::string name;
    Builder build;
};

// Everything that makes the engine a particular game.
struct Application {
    std::string version;
    // Runs first of all, in an empty scene.
    std::function<void()> beforeFirstScene;
    // What is kept across loads, with the application's installer. Loaded completely before scene 0.
    Builder buildPersistent;
    // By build index.
    std::vector<SceneDescription> scenes;
    // Resources that code looks up by name.
    std::map<std::string, std::string> packedTexts;
    std::map<std::string, Template<Node>> packedTemplates;
};

const Application& GetApplication();

// Moments of the main loop that anything may listen to.
struct LoopEvents {
    Event<> BeforeFixedStep;
    Event<> AfterFixedStep;
    Event<> BeforeLateUpdate;
    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    // Raised while every scene is still whole.
    Event<> Quitting;
};

LoopEvents& Loop();

// Logs the reason and ends the program after this frame with a non-zero status.
void Abort(const std::string& reason);

}  // namespace engine
