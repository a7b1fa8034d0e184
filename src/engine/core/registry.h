#pragma once

#include <vector>

#include "engine/core/run_state.h"

namespace engine {

// The enabled components of one kind that there are few of (cameras, lights, canvases), oldest first.
template <class T>
class Registry {
public:
    static void Add(T& item) { RunState<Registry>()._items.push_back(&item); }
    static void Remove(T& item) { std::erase(RunState<Registry>()._items, &item); }
    static const std::vector<T*>& All() { return RunState<Registry>()._items; }
    static T* Latest() { return All().empty() ? nullptr : All().back(); }

private:
    std::vector<T*> _items;
};

}  // namespace engine
