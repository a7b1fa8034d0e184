#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {

// Adds children and components to a dormant node.
using Builder = std::function<void(Node&)>;

// Nodes that are loaded and unloaded together, and the container that injects them.
class Scene {
public:
    const std::string name;
    const int buildIndex;  // -1 for the scene of what is kept across loads
    Container container;
    Node root;

    Scene(std::string sceneName, int index, Container* parentContainer);

    // Builds, installs, injects, wakes, starts the context, and starts the components.
    void Load(const Builder& build);
};

namespace Scenes {

int CountInBuild();
// The loaded scene.
Scene& Active();
// What is kept across loads; its container is the application's.
Scene& Persistent();

// Replaces the loaded scene at the end of the frame. Awaiting it throws if the load failed.
Routine Load(int buildIndex);
// Leaves an empty scene in the place of the loaded one.
Routine Unload();

// The first active T, in the loaded scene or else among what is kept.
template <class T>
T* Find() {
    T* found = Active().root.GetInChildren<T>();
    return found ? found : Persistent().root.GetInChildren<T>();
}

}  // namespace Scenes

// A new, living node at the top of the loaded scene.
Node& CreateNode(std::string name);
void KeepAcrossLoads(Node& node);

namespace detail {
void OpenScenes();
void LoadFirstScenes();
void LoadRequestedScene();
void CloseScenes();
}  // namespace detail

}  // namespace engine
