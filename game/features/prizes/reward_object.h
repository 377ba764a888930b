// A world prize: a pooled object whose root carries the floor zone and whose model below carries a `RewardObject`.
// The spawner places and activates it; it waits out its lifetime, hops to a point nearer the player now and then,
// opens the prize window when its zone fills, and is granted by that window once it has closed. Each kind of prize
// derives from it and gives its own entrance and grant.
#pragma once

#include "engine/scene/component.h"
#include "game/features/prizes/rewarded_records.h"
#include "game/prelude.h"
#include "game/world/zones/reward_zone.h"
#include "services/analytics/event_parts.h"

namespace Engine {
class ParticleSystem;
}

namespace VornikStudio {
class PopUpCanvas;
}

namespace Game {

class RewardObject;
class RewardPopUp;
class RewardedManager;

// What the prize window needs of whatever it offers: the world prizes and the cleaning robot.
class IRewardObject {
public:
    virtual ~IRewardObject() = default;

    virtual RewardedContainer& GetRewardedContainer() = 0;
    virtual const RequestedTrial& GetRequestedTrial() const = 0;
    // At the take, as the window starts to close. A prize that is no longer live ignores it.
    virtual void GrantReward() = 0;
};

// The lifetime and relocation clocks of a live prize. Both stand still behind any pop-up.
class RewardedDurationContainer {
public:
    Event<> onRewardDurationStarted;
    Event<> onRewardDurationCompleted;

    float duration = 0;           // Seconds.
    float relocationCooldown = 0; // Seconds.
    float leftDurationTime = 0;

    void Initialize(RewardObject& prize, float duration, float relocationCooldown);
    void UpdateTimer(float dt);
    void DeactivateRewarded();
    void RelocateRewarded();

private:
    RewardObject* _rewardObject = nullptr;
    float _leftRelocationTime = 0;
};

class RewardObject : public Component, public IRewardObject, public IRewardZoneInformer {
public:
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kJumpHeight = 0.8f;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kShowDistanceSquared = 40; // Nearer than this the camera need not turn.
    static constexpr float kShowSeconds = 0.7f;
    static constexpr float kPopUpOverlay = 0.7f;
    // The idle float: a swing of the model and a rise of its height, both back and forth.
    static constexpr float kSwingDegrees = -90;
    static constexpr float kSwingSeconds = 2.2f;
    static constexpr float kRiseHeight = 0.5f;
    static constexpr float kRiseSeconds = 1.5f;

    static Event<RewardedType, RewardObject&>& onRewardActivation();
    static Event<RewardedType>& onRewardTypeGranted();

    Event<> onRewardGranted;
    RewardedDurationContainer rewardedDurationContainer;
    RewardedContainer rewardedContainer;
    RequestedTrial requestedTrial;

    void Describe(Fields& fields) override;

    RewardedContainer& GetRewardedContainer() override { return rewardedContainer; }
    const RequestedTrial& GetRequestedTrial() const override { return requestedTrial; }
    void OnZoneUpdate(const ZoneAction& action) override;

    virtual void Activate(RewardedManager& manager, RewardedPoint& point);
    void GrantReward() override;
    virtual void OnTeleportation() {}
    virtual void DeactivateAfterGrant();
    virtual void Deactivate();
    virtual void ShowRewardedObject();
    // The land ends while the prize is live.
    virtual void OnPoolDestroy() {}
    void RequestRelocation();

    bool IsPrizeActive() const { return _isActive; }
    bool IsCharacterInside() const { return _isCharacterInside; }
    RewardedFamily Family() const { return rewardedContainer.rewardedFamily; }
    RewardedPoint* CurrentPoint() const { return _currentRewardedPoint; }
    Object& Root() const { return _rewardZone->GetObject(); }
    RewardZone& Zone() const { return *_rewardZone; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

    // The common activation, which the kinds build on.
    void ActivateCommon(RewardedManager& manager, RewardedPoint& point);
    // Sends the point's and the kind's offer event.
    void SendEvents(EventOutcome outcome, bool typeFirst = false) const;
    void MarkTrialUsed();
    // The start a kind's own grant shares: tells the grant's listeners, uses up the trial and shuts the zone at once.
    void CloseAsGranted();
    // Frees the point, lowers the family's count, leaves the live list and goes back to the pool. A prize that gave
    // its point up earlier leaves it alone: another prize may stand there by now.
    void Release(bool lowersCount = true, bool freesPoint = true);
    void FreePoint();
    // Takes an untaken prize away: ignored while the player stands in its zone or once it is no longer live; else
    // it shrinks and then `afterShrink` runs. True when it went.
    bool TakeAway(std::function<void()> afterShrink);
    virtual void StartIdleFloat(Quat targetRotation);
    void Shrink(std::function<void()> then);
    void StopTweens();

    RewardedManager* _rewardedManager = nullptr;
    RewardedPoint* _currentRewardedPoint = nullptr;
    Ref<RewardZone> _rewardZone;
    Ref<ParticleSystem> _shineParticle;
    Ref<RewardPopUp> _rewardedItemPopUp;
    bool _isCharacterInside = false;
    bool _isActive = false;
    bool _isOpenedPopUp = false;
};

} // namespace Game
