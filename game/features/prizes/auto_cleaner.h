// The cleaning robot: a prize that cleans the land by itself for a while. Standing in a cleaner zone while the land
// is not fully dusty offers it in the prize window, for an ad or tickets but never as a free taste. Granted, it rolls
// out at the nearest cleaner zone, fades the dust away and clears the trash, then patrols the land's points with its
// suction on until its time is over; no dust gathers meanwhile. A land change carries the time left, and the robot
// resumes when the player comes back.
#pragma once

#include "engine/scene/component.h"
#include "game/customers/cleaning/cleaning_robot.h"
#include "game/features/prizes/reward_object.h"
#include "game/prelude.h"

namespace Engine {
class AudioSource;
class NavAgent;
} // namespace Engine

namespace Game {

class CleanerDevice;
class CleanerZone;
class DustProducer;

// The robot's round: authored points, each moved onto the walkable ground, visited in turn. A later run carries on
// from the point where the last one stopped.
class AutoCleanerNavmeshHandler {
public:
    static constexpr float kSampleDistance = 3;
    static constexpr float kReachedSquared = 0.3f; // Horizontal.

    std::vector<Vec3> targetPoints;
    std::vector<Vec3> sampledPoints;
    int currentTargetIndex = 0;

    void Describe(Fields& fields);

    void Initialize(NavAgent& agent);
    void Activate();
    void Tick();
    void FindNextTarget();
    void Deactivate();

    Vec3 CurrentTarget() const { return _currentTargetPos; }

private:
    void Head(int index);

    Ref<NavAgent> _navMeshAgent;
    Vec3 _currentTargetPos{0};
};

class AutoCleaner : public Component, public IRewardObject, public ICleaningRobot {
public:
    static constexpr float kScaleSeconds = 0.5f;
    static constexpr float kResumeDelay = 0.1f;  // Real seconds after the land is entered again.
    static constexpr float kPopUpOverlay = 0.7f; // As the world prizes open theirs.
    static constexpr float kDefaultDuration = 90;
    static constexpr float kBrushTurnSeconds = 0.4f; // One turn.

    // A land's robot is set up: the HUD's countdown takes it.
    static Event<AutoCleaner&>& onAutoCleanerReady();

    Event<> onFirstCleaningPhaseCompleted;
    Event<> onAutoCleanerActivated;
    Event<> onAutoCleanerDurationCompleted;

    RewardedContainer rewardedContainer;
    AutoCleanerNavmeshHandler autoCleanerNavmeshHandler;
    bool isActivated = false;
    float leftTime = kDefaultDuration;
    float maxDuration = 0;
    float cleaningTime = 10;

    void Describe(Fields& fields) override;

    // By the land's wiring, once the dust is set up.
    void Initialize();

    RewardedContainer& GetRewardedContainer() override { return rewardedContainer; }
    const RequestedTrial& GetRequestedTrial() const override { return _requestedTrial; }
    void GrantReward() override;
    // A run carried over from the last visit of the land.
    void GrantLeftoverReward(float seconds) override;

    bool IsActivated() const override { return isActivated; }
    float LeftTime() const override { return leftTime; }
    Event<>& OnActivated() override { return onAutoCleanerActivated; }
    Event<>& OnDurationCompleted() override { return onAutoCleanerDurationCompleted; }
    Event<>& OnFirstCleaningPhaseCompleted() override { return onFirstCleaningPhaseCompleted; }

    // The prize window for the robot, asked by a cleaner zone.
    void OfferAt(CleanerZone& zone);

private:
    void OnDestroy() override;
    void OnDisable() override;
    Routine Run(float duration);
    Routine FadeDust();
    void SetSound(bool isOn);
    void SpinBrushes(bool isOn);

    Ref<NavAgent> _navMeshAgent;
    Ref<DustProducer> _dustProducer;
    Ref<CleanerDevice> _cleanerDevice;
    Ref<Object> _model;                // Scales in and out; the object itself when left out.
    std::vector<Ref<Object>> _brushes; // Spin while it works.
    std::string _sound = "robot";
    Ref<AudioSource> _soundSource;
    bool _isSoundOn = false;
    // Never a free taste: the window offers the ad and the tickets.
    RequestedTrial _requestedTrial{.isSuccessful = false, .rewardDuration = 90, .rewardValue = 2};
};

} // namespace Game
