/*
 * Gives the game its copies of the train's numbers and the shared carriage dictionary. The setters
 * drop a change while the outgoing level is shut out; otherwise they raise OnChanged, which saves
 * once Initialize has hooked it up.
 */
#pragma once

#include "frame/data/data_controller.h"

// The train's upgrades and the prices of the next ones.
class GameUpgradesController : public DataController {
public:
    // Also raised when a setter gets the value it already has. Edits made through Carriages()
    // don't raise it, so they need a call to Save.
    engine::Event<> OnChanged;

    void Initialize() override;
    using DataController::Save;

    // Ask each time; don't keep the reference.
    SaveLoadSystem::CarriageDictionary& Carriages() { return _carriages.Get(); }
    float Speed() const { return _speed; }
    int Capacity() const { return _capacity; }
    int AddCost() const { return _addCost; }
    int MergeCost() const { return _mergeCost; }
    int SpeedCost() const { return _speedCost; }
    int CapacityCost() const { return _capacityCost; }

    void SetCarriages(SaveLoadSystem::CarriageDictionary carriages) {
        // Replaces the contents and not the pointer, so the record keeps sharing the same
        // dictionary.
        Set(*_carriages.live, std::move(carriages), OnChanged);
    }
    void SetSpeed(float speed) { Set(_speed, speed, OnChanged); }
    void SetCapacity(int capacity) { Set(_capacity, capacity, OnChanged); }
    void SetAddCost(int cost) { Set(_addCost, cost, OnChanged); }
    void SetMergeCost(int cost) { Set(_mergeCost, cost, OnChanged); }
    void SetSpeedCost(int cost) { Set(_speedCost, cost, OnChanged); }
    void SetCapacityCost(int cost) { Set(_capacityCost, cost, OnChanged); }

private:
    void WriteBack() override;

    Shared<SaveLoadSystem::CarriageDictionary> _carriages;
    // The numbers are 0 until Initialize, which overwrites whatever was set before it.
    float _speed = 0;
    int _capacity = 0;
    int _addCost = 0;
    int _mergeCost = 0;
    int _speedCost = 0;
    int _capacityCost = 0;
};
