#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/object.h"

namespace engine {

// A list of listeners, run in the order added. Each belongs to an owner and ends with it. Changes made
// during a raise take effect with the next one, and a listener may destroy the event itself.
template <class... Args>
class Event {
public:
    // `listener` is a method of `owner` or any callable. Only a method can be removed again.
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Edit().push_back({owner->Id(), KeyOf(listener),
                              [owner, listener](const Args&... args) { (owner->*listener)(args...); }});
        } else {
            Edit().push_back({owner->Id(), Key{}, std::move(listener)});
        }
    }

    // Takes away the latest subscription of that method, if there is one.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        if (!Contains(owner, method)) return;
        auto& entries = Edit();
        entries.erase(std::find_if(entries.rbegin(), entries.rend(), Matches(owner, method)).base() - 1);
    }

    template <class Method>
    bool Contains(const Object* owner, Method method) const {
        return _entries && std::ranges::any_of(*_entries, Matches(owner, method));
    }

    void Raise(const Args&... args) const {
        const auto entries = _entries;
        if (!entries) return;
        for (const Entry& entry : *entries) {
            if (IsAlive(entry.owner)) Guarded("event listener", [&] { entry.call(args...); });
        }
    }

private:
    using Key = std::array<std::uintptr_t, 2>;  // the bytes of a pointer to a method

    struct Entry {
        ObjectId owner;
        Key key;
        std::function<void(const Args&...)> call;
    };

    template <class Method>
    static Key KeyOf(Method method) {
        return std::bit_cast<Key>(method);
    }

    template <class Method>
    static auto Matches(const Object* owner, Method method) {
        return
            [id = owner->Id(), key = KeyOf(method)](const Entry& e) { return e.owner == id && e.key == key; };
    }

    // The list to change: a copy while a raise is walking the present one.
    std::vector<Entry>& Edit() {
        if (!_entries) _entries = std::make_shared<std::vector<Entry>>();
        if (_entries.use_count() > 1) _entries = std::make_shared<std::vector<Entry>>(*_entries);
        if (_entries->size() == _entries->capacity()) {
            std::erase_if(*_entries, [](const Entry& entry) { return !IsAlive(entry.owner); });
        }
        return *_entries;
    }

    std::shared_ptr<std::vector<Entry>> _entries;
};

}  // namespace engine
