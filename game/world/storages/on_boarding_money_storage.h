// A money pile that the land lays out pre-filled, so that a new player has something to collect first. It is laid
// again on every visit until it has been collected once; from then on it is gone.
#pragma once

#include "framework/core/saves/extra_data_handler.h"
#include "game/world/storages/money_storage.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

// What the designer fills in for one such pile.
struct OnBoardingStorageData {
    std::string zoneID;  // The save key.
    int moneyAmount = 0; // Bills to lay.
    int moneyValue = 1;  // Money each bill stands for.

    void Describe(Fields& fields);
    int TotalMoney() const { return moneyAmount * moneyValue; }
};

struct OnBoardingMoneyData {
    bool isCollected = false;
    int moneyAmount = 0;

    void Describe(Fields& fields);
};

class OnBoardingMoneyStorage : public MoneyStorage, public ISavableExtraData {
public:
    Event<> OnBought; // Once, when the pile has been collected.

    void Describe(Fields& fields) override;
    void SaveExtraData() override;
    void LoadExtraData() override;
    bool IsCollected() const { return _onBoardingMoneyData.isCollected; }

protected:
    void OnStart() override;
    Routine StartCollecting(Ref<Object> newParent, float jumpPower, float duration) override;

private:
    void DropMoney();

    OnBoardingStorageData _onBoardingStorageData;
    OnBoardingMoneyData _onBoardingMoneyData;
    Ref<ParticleSystem> _shineParticle;
    bool _isLoaded = false;
};

} // namespace Game
