// Switches the player in and out of its three temporary modes: the timed duck ride, the tractor and the vacuum.
// Prizes, the tractor and the cleaner call it.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

class Player;

enum class ActivePlayerRewardedType { Default, Duck };

class PlayerRewardedBoostHandler : public Tracked {
public:
    Event<bool> onRideableBoostStateChanged;
    Event<> onCountdownStarted; // For the ride's timer on the HUD.

    explicit PlayerRewardedBoostHandler(Player& player) : _player(player) {}

    // The duck. The countdown stands still while a pop-up is open; a second ride ends the first.
    void StartRideable(int rewardedTime, float speedBoost, std::function<void()> onRewardedCompleteCallback = {});
    void StartReward(ActivePlayerRewardedType type, int rewardedTime, float rewardedBoost);
    void FinishRewardedEarly();
    bool IsOnRideable() const { return _activeRewardedType == ActivePlayerRewardedType::Duck; }
    ActivePlayerRewardedType ActiveRewardedType() const { return _activeRewardedType; }
    float CurrentSpeedBoost() const { return _currentSpeedBoost; }
    float LeftRewardedTime() const { return _leftRewardedTime; }
    float MaxRewardedTime() const { return _maxRewardedTime; }

    // The tractor
    void RideTracktor(Object& seat);
    void GetOffTracktor(Vec3 exitPoint);
    bool IsRidingTracktor() const { return _isRidingTracktor; }

    // The vacuum
    void ActivateCleaner() { SetCleaning(true); }
    void DeactivateCleaner() { SetCleaning(false); }
    bool IsCleaningWithVacuum() const { return _isCleaningWithVacuum; }

private:
    Routine Countdown();
    void Conclude();
    void SetSeated(bool seated);
    void SetCleaning(bool cleaning);

    Player& _player;
    RoutineHandle _countdown;
    std::function<void()> _onRideComplete;
    ActivePlayerRewardedType _activeRewardedType = ActivePlayerRewardedType::Default;
    float _currentSpeedBoost = 1;
    float _leftRewardedTime = 100;
    float _maxRewardedTime = 0;
    bool _isConcludingEarly = false;
    bool _isCleaningWithVacuum = false;
    bool _isRidingTracktor = false;
};

} // namespace Game
