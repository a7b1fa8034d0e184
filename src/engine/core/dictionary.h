#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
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
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Null if there is no such key.
    const Value* Find(const Key& key) const {
        const std::uint32_t number = _slots.empty() ? 0 : _slots[SlotOf(key)];
        return number == 0 ? nullptr : &_entries[number - 1].second;
    }

    // Adds the key if it is new. The reference holds until the next key is added.
    Value& operator[](const Key& key) {
        MakeSlotsFor(_entries.size() + 1);
        std::uint32_t& number = _slots[SlotOf(key)];
        if (number == 0) {
            _entries.emplace_back(key, Value{});
            number = static_cast<std::uint32_t>(_entries.size());
        }
        return _entries[number - 1].second;
    }

    void Reserve(std::size_t count) {
        _entries.reserve(count);
        MakeSlotsFor(count);
    }

    void Clear() {
        _entries.clear();
        _slots.clear();
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const Dictionary& other) const { return _entries == other._entries; }

private:
    // The slot that holds the key, or the free one that would.
    std::size_t SlotOf(const Key& key) const {
        constexpr std::uint64_t kScatter = 0x9e3779b97f4a7c15;  // an int is its own hash
        for (std::size_t slot = std::hash<Key>()(key) * kScatter >> 32;; ++slot) {
            slot &= _slots.size() - 1;
            if (_slots[slot] == 0 || _entries[_slots[slot] - 1].first == key) return slot;
        }
    }

    void MakeSlotsFor(std::size_t count) {
        if (2 * count <= _slots.size()) return;
        _slots.assign(std::bit_ceil(2 * count), 0);
        for (std::uint32_t i = 0; i < _entries.size(); ++i) _slots[SlotOf(_entries[i].first)] = i + 1;
    }

    std::vector<Entry> _entries;
    // Places in `_entries`, counted from 1; 0 is free. A power of two of them, at most half in use.
    std::vector<std::uint32_t> _slots;
};

}  // namespace engine
