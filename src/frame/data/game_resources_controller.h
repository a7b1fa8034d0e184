#pragma once

#include "frame/data/data_controller.h"

// The coin balance.
class GameResourcesController : public DataController {
public:
    engine::Event<> OnResourcesChanged;

    void Initialize() override;
    using DataController::Save;

    int Coins() const { return _coins; }
    void SetCoins(int coins) { Set(_coins, coins, OnResourcesChanged); }
    // Stops at the largest balance.
    void AddCoins(int amount);
    // As AddCoins, for coins that come from no level: they also count while the outgoing one is shut out.
    void CreditReward(int amount);

private:
    void WriteBack() override;

    int _coins = 0;
};
