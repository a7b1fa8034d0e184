#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A hash table that is walked in the order in which its keys were first added.
template <class Key, class Value>
class Dictionary {
public:
    using Entry = std::pair<Key, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
    }

    std::size_t Count() const { return _entries.size(); }
    bool Contains(const Key& key) const { return _indices.contains(key); }

    // Null if there is no such key.
    const Value* Find(const Key& key) const {
        const auto found = _indices.find(key);
        return found == _indices.end() ? nullptr : &_entries[found->second].second;
    }

    // Adds the key if it is new. The reference holds until the next key is added.
    Value& operator[](const Key& key) {
        const auto [place, added] = _indices.try_emplace(key, _entries.size());
        if (added) _entries.emplace_back(key, Value{});
        return _entries[place->second].second;
    }

    void Reserve(std::size_t count) {
        _entries.reserve(count);
        _indices.reserve(count);
    }

    void Clear() {
        _entries.clear();
        _indices.clear();
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const Dictionary& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
    std::unordered_map<Key, std::size_t> _indices;
};

}  // namespace engine
