#pragma once

#include <memory>

#include "engine/core/event.h"
#include "frame/data/outgoing_level.h"
#include "frame/save/save_load_system.h"

// Typed access to a part of the save records. Numbers and flags are copies that Save writes back; a
// dictionary is the record's own, to be edited in place and then saved.
class DataController : public engine::Object {
public:
    void Inject(SaveLoadSystem::ISaveLoadSystem& saveLoadSystem) { _saveLoadSystem = saveLoadSystem; }

    // Takes the record's values: at boot, and again after a reset.
    virtual void Initialize() = 0;

protected:
    // A record's dictionary, kept out of the outgoing level's reach.
    template <class Dictionary>
    class Shared {
    public:
        std::shared_ptr<Dictionary> live = std::make_shared<Dictionary>();

        Dictionary& Get() {
            if (!OutgoingLevel::IsShutOut()) {
                _throwAway.reset();
                return *live;
            }
            if (!_throwAway) _throwAway = std::make_unique<Dictionary>(*live);
            return *_throwAway;
        }

    private:
        std::unique_ptr<Dictionary> _throwAway;
    };

    void Save() {
        if (!OutgoingLevel::IsShutOut()) WriteBack();
    }

    // However often it is called, one change saves once.
    void SaveOn(engine::Event<>& changed) {
        if (!changed.Contains(this, &DataController::Save)) changed.Add(this, &DataController::Save);
    }

    template <class T>
    static void Set(T& field, T value, const engine::Event<>& changed = {}) {
        if (OutgoingLevel::IsShutOut()) return;
        field = std::move(value);
        changed.Raise();
    }

    // Marks the record changed, copies the values into it and asks for it to be written.
    virtual void WriteBack() = 0;

    engine::Ref<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
};
