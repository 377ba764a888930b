// The player's vacuum, hidden below the player until a cleaner zone hands it over. While it is on the player moves
// faster and in its vacuuming gait, the nozzle wipes the dust layer and sucks in the trash within reach, and the
// motor and the spray hum. It switches itself off once the land is clean. `CleanerDevice` is the same suction and
// wiping kit on the cleaning robot, which switches it on and off.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/player/player_tools.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
} // namespace Engine

namespace VornikStudio {
class BaseStack;
}

namespace Game {

class DustCleaner;
class DustProducer;
class Player;

// Wipes the dust under it and pulls in the trash within its radius: what the vacuum and the robot's device share.
class DustSuction {
public:
    static constexpr float kCastDistance = 0.1f;
    static constexpr std::size_t kMaxHits = 60;

    // One frame of work from `nozzle`, whose trash goes to `pulledIn`.
    static void Work(const Object& nozzle, float radius, Object& pulledIn);
};

// The land's player and its vacuum, where there are.
Player* DustPlayer();
DustCleaner* PlayerVacuum();

class DustCleaner : public Component, public IPlayerVacuum {
public:
    static constexpr float kNozzlePulseScale = 1.22f;
    static constexpr float kNozzlePulseSeconds = 0.28f;

    // Prizes that cannot ride along with the vacuum leave the land while it is on.
    static Event<>& onDustCleanerActivated();
    static Event<>& onDustCleanerDeactivated();

    bool isActive = false;
    float cleaningRadius = 2;
    float cleaningVolume = 1;

    void Describe(Fields& fields) override;
    void Initialize() override;

    void Activate();
    void Deactivate();
    virtual bool IsHandAvailable() const;

    void UpdateSound(bool isOpened, int instanceId);
    void PlayFeedbacks();
    void StopFeedbacks();
    void OnCleaningCompleted();
    void OnMapDestroyed();

    float SpeedMultiplier() const { return _speedMultiplier; }
    bool IsPlayingFeedbacks() const { return _isPlayingFeedbacks; }

private:
    void OnUpdate() override;
    void SetShown(bool isShown);

    Ref<Object> _model;                // The vacuum that the player pushes; hidden while off.
    Ref<Object> _tweeningMachineParts; // The nozzle, which pulses while it runs.
    Ref<ParticleSystem> _pullInParticle;
    Ref<Object> _pulledInTransform;
    std::string _vacuumSound = "vacuum";
    std::string _spraySound = "spray";

    Ref<Player> _player;
    Ref<DustProducer> _dustProducer;
    Ref<AudioSource> _vacuumSource;
    Ref<AudioSource> _spraySource;
    float _speedMultiplier = 1.25f;
    bool _isPlayingFeedbacks = false;
    bool _isSubscribed = false;
};

class CleanerDevice : public Component {
public:
    bool isActive = false;

    void Describe(Fields& fields) override;

    void Initialize();
    void Activate();
    void Deactivate();

private:
    void OnUpdate() override;

    float _cleaningRadius = 2;
    Ref<ParticleSystem> _pullInParticle;
    Ref<Object> _pulledInTransform;
    Ref<DustProducer> _dustProducer;
};

} // namespace Game
