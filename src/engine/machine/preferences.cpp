#include "engine/machine/preferences.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/run_state.h"
#include "engine/machine/machine.h"

namespace engine::Preferences {
namespace {

struct Store {
    std::string path = GetMachine().DataFolder() + "/Preferences.json";
    std::map<std::string, int> values;
    bool lastSaveFailed = false;

    Store() {
        try {
            const auto text = GetMachine().Files().Read(path);
            if (!text) return;
            const auto json = nlohmann::json::parse(*text);
            for (const auto& [key, value] : json.items()) {
                if (value.is_number_integer()) values[key] = value.get<int>();
            }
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

void SetInt(const std::string& key, int value) {
    RunState<Store>().values[key] = value;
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
