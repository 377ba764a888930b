// Now and then a guest falls asleep at the table after eating, and the player wakes them by standing next to them for
// a few seconds; the table then pays a prize. This decides when that may happen: one sleeper at a time, only once
// enough guests have gone to tables on this land, and only after a sleep timer has run out since the last sleeper
// woke. Its trigger moves onto the sleeper, and a dial on the screen shows how long the player still has to stay.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/saves/extra_data_handler.h"
#include "game/lands/table_manager.h"

namespace VornikStudio {
class InteractionCircle;
}

namespace Game {

class CustomerSleepingSystem : public Component, public ISleepingSystem, public ISavableExtraData {
public:
    static constexpr float kCircleGrowSeconds = 0.42f;
    static constexpr float kCircleShrinkSeconds = 0.5f;
    static constexpr float kShowSeconds = 0.7f;
    static constexpr float kCircleHeight = 3;     // Over the sleeper, along the camera's up.
    static constexpr float kCircleFollowRate = 5; // Share of the way made each second.

    void Describe(Fields& fields) override;

    bool RequestSleepPermission() override;
    bool ActivateSleeper(TableCustomer& targetCustomer) override;
    bool ActiveSleeperPresent() const override { return _activeSleeperPresent; }
    bool IsEnoughCustomerEnteredToTheQueue() const { return _servedCustomerCount >= _requiredCustomerCount; }
    bool IsSleepTimerComplete() const { return _isSleepTimerComplete; }
    TableCustomer* TargetCustomer() const { return _targetCustomer.Get(); }
    float WakingUpLeftTime() const { return _wakingUpLeftTime; }

    void SaveExtraData() override;
    void LoadExtraData() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void UpdateServedCustomerCount();
    void StartSleepTimer();
    Routine SleepTimer();
    void WakingUp();
    Vec3 OverSleeper() const; // Where the dial stands while the player wakes the sleeper.
    // Moves the dial `share` of the way toward the screen point of `worldPoint`.
    void PlaceCircle(Vec3 worldPoint, float share);
    static bool IsPlayer(const Collider& collider);

    Ref<InteractionCircle> _interactionCircle;
    Ref<TableCustomer> _targetCustomer;
    Ref<Collider> _collider;
    std::string _saveId;
    int _sleepTimer = 15;
    int _requiredCustomerCount = 0;
    int _servedCustomerCount = 0;
    float _wakingUpTime = 0;
    float _wakingUpLeftTime = 0;
    bool _activeSleeperPresent = false;
    bool _isSleepTimerComplete = false;
    bool _isWakingUpSequenceStarted = false;
    bool _isActive = false;
    bool _isShownThisSession = false;
};

} // namespace Game
