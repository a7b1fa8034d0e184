#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

// The latest things that a stand-in or a machine was given, oldest first. It stays the same size over hours
// of play.
template <class T>
class History {
public:
    static constexpr std::size_t kCapacity = 256;

    void Add(T item) {
        if (_items.size() == kCapacity) _items.pop_front();
        _items.push_back(std::move(item));
    }

    const std::deque<T>& Items() const { return _items; }

private:
    std::deque<T> _items;
};

}  // namespace engine
