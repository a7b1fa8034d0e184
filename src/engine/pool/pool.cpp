/*
 * Reuses deactivated nodes, kept on one shelf per recipe in the run's state. A despawn deactivates
 * the node and shelves its marker; the next spawn from that recipe takes it off, resets pose and
 * parent, and activates it. Shelved references can turn null when their nodes are destroyed, so
 * they are checked on taking.
 */
#include "engine/pool/pool.h"

#include <map>

#include "engine/core/run_state.h"
#include "engine/scene/lifecycle.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

using RecipePtr = std::shared_ptr<const detail::Recipe>;

// Marks a node that the pool made.
struct Pooled : Component {
    RecipePtr recipe;
    // Goes up at each reuse. A delayed despawn that began at 3 and finds 4 leaves the node alone.
    unsigned uses = 0;
    bool resting = false;
};

struct Shelves {
    std::map<RecipePtr, std::vector<Ref<Pooled>>> resting;
};

// Pops from the back until an instance exists and isn't doomed, dropping the unfit ones for good.
// Null tells the caller to instantiate.
Pooled* TakeResting(const RecipePtr& recipe) {
    auto& shelf = RunState<Shelves>().resting[recipe];
    Pooled* instance = nullptr;
    while (!instance && !shelf.empty()) {
        instance = shelf.back().Get();
        shelf.pop_back();
        if (instance && Lifecycle::IsDoomed(instance->node)) instance = nullptr;
    }
    return instance;
}

unsigned UsesOf(const Node& node) {
    const auto* pooled = node.Get<Pooled>();
    return pooled ? pooled->uses : 0;
}

Routine DespawnAfter(Node* node, float delay) {
    const unsigned uses = UsesOf(*node);
    co_await Seconds(delay);
    if (UsesOf(*node) == uses) Pool::Despawn(*node);
}

}  // namespace

Node& detail::SpawnFrom(const RecipePtr& recipe, const Placement& placement) {
    if (!recipe) ThrowEmptyReference(typeid(Recipe*));
    Pooled* instance = TakeResting(recipe);
    if (!instance) {
        Node& node = recipe->Instantiate(placement);
        node.Add<Pooled>().recipe = recipe;
        return node;
    }

    ++instance->uses;
    instance->resting = false;
    Node& node = instance->node;
    const Node& prototype = recipe->Prototype();
    node.SetParent(placement.parent ? placement.parent : &Scenes::Active().root, false);
    node.SetLocalPosition(prototype.LocalPosition());
    node.SetLocalRotation(prototype.LocalRotation());
    node.SetLocalScale(prototype.LocalScale());
    // Comes after the new parent and the prototype's local pose, either of which would otherwise
    // shift it.
    if (placement.position) node.SetPosition(*placement.position);
    if (placement.rotation) node.SetRotation(*placement.rotation);
    node.SetActive(true);
    return node;
}

void detail::ForgetDestroyedInstances() {
    auto& shelves = RunState<Shelves>().resting;
    // Nulls go first, so that a shelf of destroyed instances counts as empty and its key lets go
    // of the recipe.
    for (auto& shelf : shelves) std::erase(shelf.second, nullptr);
    std::erase_if(shelves, [](const auto& shelf) { return shelf.second.empty(); });
}

void Pool::Despawn(Node& node, float delay) {
    if (delay > 0) {
        StartTask(node, DespawnAfter(&node, delay));
        return;
    }
    auto* instance = node.Get<Pooled>();
    // A second despawn stops here; otherwise the instance would be shelved twice and handed to two
    // callers.
    if (instance && std::exchange(instance->resting, true)) return;
    node.SetActive(false);
    tween::Kill(node);
    // One that is being destroyed can never be enabled again, so it must not reach the shelf.
    if (instance && Lifecycle::IsLiving(node)) {
        node.SetParent(nullptr);
        RunState<Shelves>().resting[instance->recipe].emplace_back(instance);
    } else {
        node.Destroy();
    }
}

}  // namespace engine
