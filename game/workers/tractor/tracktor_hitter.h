// The hitter tractor of the grove: in place of mowers it has two punching arms in front. Whenever a tree stands
// within reach of its nose it punches, one arm and then the other, for as long as the player has free hands and room on
// the back for the pods. It does so ridden or not, so a scene parks it facing away from its trees.
// `HitterTracktor` is the tractor itself, ridden and parked as any other; it wires the arms to the player.
#pragma once

#include "game/workers/tractor/tracktor.h"
#include "game/world/player/hittable.h"

namespace Engine {
class Animator;
class ParticleSystem;
class SphereCollider;
} // namespace Engine

namespace Game {

class TracktorHitter : public Component, public IHitter {
public:
    static constexpr float kCheckSeconds = 0.2f;
    static constexpr float kReachShare = 0.5f; // Of `magnitude`: how far a fist goes out.
    static constexpr float kPunchVolume = 1;

    void Describe(Fields& fields) override;
    void SetReferences(Tracktor& tracktor, Player& player);

    // The player's hands hold something or its back is full: a pod knocked out now could not be taken.
    bool IsActionStopped() const;
    bool IsPunching() const { return _isPunching; }
    int HitIndex() const { return _hitIndex; } // The arm of the latest punch.
    Object& Fist(int arm) const { return *_tracktorArms.at(arm).punchTransform; }

    Object& HitterTransform() const override;
    float HitPower() const override;

private:
    struct TracktorArm {
        Ref<SphereCollider> sphereCollider; // Goes out with the fist; its swing's casts start there.
        Ref<Object> punchTransform;         // Pushed forward and drawn back.
        Vec3 restPosition{0};

        void Describe(Fields& fields);
    };

    void OnEnable() override;
    void OnDisable() override;
    Routine Checker();
    Routine Punch();
    // Moves the fist of the arm out to its reach, or back to rest; going out, it hits what it meets.
    Routine Swing(int arm, bool isOutward);
    Routine WaitUnlessStopped(float seconds);
    bool HasHittableAhead() const;
    void HitAhead(const TracktorArm& arm);
    void PlaceFist(const TracktorArm& arm, float share) const;

    std::vector<TracktorArm> _tracktorArms;
    Ref<SphereCollider> _checkCollider; // Its radius and its forward shape the swings' casts.
    std::vector<std::string> _hitLayers;
    Ref<ParticleSystem> _hitParticle; // Optional.
    Ref<Animator> _animator;          // Optional: plays "hit" at each punch.
    float _checkRadius = 1;
    // Length of every cast, from the nose and from a fist. Ten metres reaches trees far behind the one ahead, so a
    // scene sets its own: about a metre strikes only a tree that the tractor drives up to.
    float _maxDistance = 10;
    float _magnitude = 1;
    float _swingDuration = 0.5f;
    float _entranceDelay = 0.5f;
    float _exitDelay = 0.5f;
    float _reverseForce = 0; // Metres a second taken off the ridden tractor's speed by each punch.
    bool _overridesHitPower = false;
    int _hitPower = 1;

    Ref<Tracktor> _tracktor;
    Ref<Player> _player;
    std::vector<Ref<Object>> _hitObjects; // Hit in the current punch.
    RoutineHandle _checker;
    int _hitIndex = 0;
    bool _isPunching = false;
};

class HitterTracktor : public Tracktor {
public:
    void Describe(Fields& fields) override;
    void SetReferences(Player& player) override;
    TracktorHitter& Hitter() const { return *_tracktorHitter; }

private:
    Ref<TracktorHitter> _tracktorHitter;
};

} // namespace Game
