#include "engine/machine/preferences.h"

#include <limits>
#include <map>
#include <set>

#include "engine/core/run_state.h"
#include "engine/machine/machine.h"
#include "engine/serialization/bounded_json.h"

namespace engine::Preferences {
namespace {

// Far more than the game uses, and written as a small file even with every byte of every key escaped.
constexpr std::size_t kMostKeys = 64;
constexpr std::size_t kLongestKey = 64;
constexpr std::size_t kLargestFile = 64 << 10;

bool IsInt(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= Limits::max();
    return value.is_number_integer() && value.get<std::int64_t>() >= Limits::min() &&
           value.get<std::int64_t>() <= Limits::max();
}

// Only what Save writes: one flat object of whole numbers.
std::map<std::string, int> Parse(std::string_view text) {
    const nlohmann::json json = ParseBoundedJson(
        text,
        {.largest = kLargestFile, .deepest = 1, .mostValues = kMostKeys + 1, .longestText = kLongestKey});
    if (!json.is_object()) throw std::runtime_error("they are not one object");
    std::map<std::string, int> values;
    for (const auto& [key, value] : json.items()) {
        if (!IsInt(value)) throw std::runtime_error("a value is not a whole number");
        values[key] = value.get<int>();
    }
    return values;
}

struct Store {
    std::string path = GetMachine().DataFolder() + "/Preferences.json";
    std::map<std::string, int> values;
    std::set<std::string> used;  // asked for or set in this run
    bool lastSaveFailed = false;
    bool refusedAKey = false;

    Store() {
        try {
            if (const auto text = GetMachine().Files().Read(path)) values = Parse(*text);
        } catch (const std::exception& error) {
            Log::Error(std::string("Preferences can't be read: ") + error.what());
        }
    }
};

// The store stays within the bounds, or its next start couldn't read the file. Only a file that someone else
// filled leaves no room, and then a key that this run has no use for makes way.
bool MakeRoom(Store& store, const std::string& key) {
    if (key.size() > kLongestKey) return false;
    if (store.values.size() < kMostKeys) return true;
    const auto unused = std::ranges::find_if(
        store.values, [&](const auto& entry) { return !store.used.contains(entry.first); });
    if (unused == store.values.end()) return false;
    store.values.erase(unused);
    return true;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    auto& store = RunState<Store>();
    store.used.insert(key);
    const auto found = store.values.find(key);
    return found == store.values.end() ? fallback : found->second;
}

void SetInt(const std::string& key, int value) {
    auto& store = RunState<Store>();
    store.used.insert(key);
    if (!store.values.contains(key) && !MakeRoom(store, key)) {
        if (!std::exchange(store.refusedAKey, true)) Log::Error("Preferences can't keep another key: " + key);
        return;
    }
    store.values[key] = value;
}

void Save() {
    auto& store = RunState<Store>();
    try {
        GetMachine().Files().Write(store.path, nlohmann::json(store.values).dump());
        store.lastSaveFailed = false;
    } catch (const std::exception& error) {
        if (!std::exchange(store.lastSaveFailed, true)) {
            Log::Error(std::string("Preferences can't be saved: ") + error.what());
        }
    }
}

}  // namespace engine::Preferences
