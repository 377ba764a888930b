// Swings the player's bat at whatever hittable stands in reach, for as long as the player stands still with free
// hands and room on the back stack.
#pragma once

#include "framework/idle/characters/character_model_handler.h"
#include "game/world/player/hittable.h"

namespace Engine {
class ParticleSystem;
class SphereCollider;
} // namespace Engine

namespace Game {

class Player;

class PlayerHitter : public Component, public IHitter {
public:
    void Describe(Fields& fields) override;
    void SetReferences(Player& player);
    void SetHitterPlace(CutterTypes type);

    void ActivateChecker();
    void Stop();
    bool IsActionStoppped() const;

    Object& HitterTransform() const override;
    float HitPower() const override;

private:
    struct HitterPlaceByType {
        CutterTypes cornCutterTypes = CutterTypes::Default;
        Ref<Object> targetBat;

        void Describe(Fields& fields);
    };

    Routine Checker();
    Routine Swing();
    Routine WaitUnlessStopped(float seconds);
    std::vector<Object*> HittablesAhead(const Object& from, float radius) const;
    bool CheckHittables() const;
    void CutSwing();
    void ShowBat(bool shown);

    std::vector<HitterPlaceByType> _hitterPlaceByTypes;
    std::vector<std::string> _hitLayers;
    Ref<ParticleSystem> _slashParticle;
    Ref<ParticleSystem> _hitParticle;
    Ref<SphereCollider> _sphereCollider;
    float _checkRadius = 1;
    // Length of both casts. Ten metres reaches trees far off the path, so a scene sets its own: an arm and a bat,
    // about 1.5, strikes only the tree right ahead.
    float _maxDistance = 10;
    float _angle1 = 0; // Radians swept in one swing, sideways and forward.
    float _angle2 = 0;
    float _magnitude = 0;
    float _swingDuration = 0.5f;
    float _entranceDelay = 0.5f;
    float _exitDelay = 0.5f;
    bool _overridesHitPower = false;
    int _hitPower = 1;

    Ref<Player> _player;
    Ref<Object> _hittingBat;
    std::vector<Ref<Object>> _hitThisSwing;
    RoutineHandle _checker;
};

} // namespace Game
