/*
 * Owns the two scenes of a run: a persistent one that survives loads and an active one that is
 * replaced. Load and Unload only queue a request and wait; LoadRequestedScene later does the
 * replacing and passes any exception back through the request. Each scene has a hidden living
 * root, and its container gets the persistent scene's container as parent, so the persistent scene
 * must be opened first and closed last.
 */
#include "engine/scene/scenes.h"

#include <optional>

#include "engine/application.h"
#include "engine/core/run_state.h"
#include "engine/injection/installer.h"
#include "engine/pool/pool.h"
#include "engine/render/environment.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

constexpr int kNoScene = -1;

struct LoadRequest {
    int buildIndex = kNoScene;
    std::exception_ptr error;
};

struct SceneState {
    std::optional<Scene> persistent;
    std::optional<Scene> active;
    std::vector<std::shared_ptr<LoadRequest>> requests;
};

SceneState& State() {
    return RunState<SceneState>();
}

void Close(std::optional<Scene>& scene) {
    // OnDisable and OnDestroy run here, while the scene and its container still exist.
    if (scene) Lifecycle::Retire(scene->root);
    scene.reset();
}

void Replace(int buildIndex) {
    static const SceneDescription kEmpty;
    // Looked up before anything is closed, so a bad index throws and leaves the active scene in
    // place.
    const SceneDescription& next =
        buildIndex == kNoScene ? kEmpty : GetApplication().scenes.at(static_cast<std::size_t>(buildIndex));
    Close(State().active);
    detail::ForgetDestroyedInstances();
    // Reset before the load, so that settings made by the new scene's builder aren't wiped.
    GetEnvironment() = {};
    State().active.emplace(next.name, buildIndex, &Scenes::Persistent().container).Load(next.build);
}

Routine Request(int buildIndex) {
    const auto request = std::make_shared<LoadRequest>();
    request->buildIndex = buildIndex;
    State().requests.push_back(request);
    do {
        co_await NextFrame();
    } while (request.use_count() > 1);
    if (request->error) std::rethrow_exception(request->error);
}

}  // namespace

Scene::Scene(std::string sceneName, int index, Container* parentContainer)
    : name(std::move(sceneName)), buildIndex(index), container(parentContainer), root(name) {
    root._scene = this;
    Lifecycle::BringToLife(root);
}

void Scene::Load(const Builder& build) {
    if (!build) return;
    // Attach, unlike AddChild, leaves the content dormant below the living root. Nothing wakes
    // until the installers, inactive ones included, have made the bindings that injection needs.
    Node& content = Lifecycle::Attach(std::make_unique<Node>(name), root);
    build(content);
    Lifecycle::Validate(content);
    for (Installer* installer : content.GetAllInChildren<Installer>(true))
        installer->InstallBindings(container);
    Lifecycle::BringToLife(content);
    container.Start();
    Lifecycle::StartPending();
}

int Scenes::CountInBuild() {
    return static_cast<int>(GetApplication().scenes.size());
}

Scene& Scenes::Active() {
    // Between closing one scene and opening the next there is no active scene, and the persistent
    // one stands in.
    return State().active ? *State().active : Persistent();
}

Scene& Scenes::Persistent() {
    return State().persistent.value();
}

Routine Scenes::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= CountInBuild()) {
        throw std::out_of_range("There is no scene " + std::to_string(buildIndex) + " in the build");
    }
    co_await Request(buildIndex);
}

Routine Scenes::Unload() {
    // Replaces the active scene with an empty one.
    return Request(kNoScene);
}

Node& CreateNode(std::string name) {
    return Scenes::Active().root.AddChild(std::move(name));
}

void KeepAcrossLoads(Node& node) {
    node.SetParent(&Scenes::Persistent().root);
}

void detail::OpenScenes() {
    State().persistent.emplace("Application", kNoScene, nullptr);
    Replace(kNoScene);
}

void detail::LoadFirstScenes() {
    Scenes::Persistent().Load(GetApplication().buildPersistent);
    if (Scenes::CountInBuild() > 0) Replace(0);
}

void detail::LoadRequestedScene() {
    // Takes the whole queue first, so a request made during a load waits for the next call.
    for (const auto& request : std::exchange(State().requests, {})) {
        try {
            Replace(request->buildIndex);
        } catch (...) {
            request->error = std::current_exception();
        }
    }
}

void detail::CloseScenes() {
    // Ends every routine before the scenes that they may refer to are closed.
    EndRoutinesOf([](const Object&) { return true; });
    Close(State().active);
    Close(State().persistent);
}

}  // namespace engine
