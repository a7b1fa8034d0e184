#include "engine/machine/preferences.h"

#include <limits>
#include <map>

#include "engine/core/run_state.h"
#include "engine/machine/machine.h"
#include "engine/serialization/bounded_json.h"

namespace engine::Preferences {
namespace {

// Far more than the game uses. A store within these bounds is written as a file far below the read bound,
// even with every byte of a key escaped.
constexpr std::size_t kMostKeys = 1000;
constexpr std::size_t kLongestKey = 256;

bool IsInt(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= Limits::max();
    return value.is_number_integer() && value.get<std::int64_t>() >= Limits::min() &&
           value.get<std::int64_t>() <= Limits::max();
}

// Only what Save writes: one flat object of whole numbers.
std::map<std::string, int> Parse(std::string_view text) {
    const nlohmann::json json =
        ParseBoundedJson(text, {.deepest = 1, .mostValues = kMostKeys + 1, .longestText = kLongestKey});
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

}  // namespace

int GetInt(const std::string& key, int fallback) {
    const auto& values = RunState<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

// A key beyond the bounds would make the file unreadable at the next start.
void SetInt(const std::string& key, int value) {
    auto& store = RunState<Store>();
    if (!store.values.contains(key) && (store.values.size() >= kMostKeys || key.size() > kLongestKey)) {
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
