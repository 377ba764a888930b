// A floor area that reacts to the player alone. It fills while the player stands still inside, then fires once a visit.
// Listeners and subclasses decide what firing does.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "framework/core/prelude.h"

namespace Engine {
class Tween;
}

namespace VornikStudio {

class Character;
class IPlayerCharacter;

enum class ZoneState { Idle, CharacterEnter, CharacterStay, CharacterExit, ReadyForAction };
ENGINE_ENUM_NAMES(ZoneState, Idle, CharacterEnter, CharacterStay, CharacterExit, ReadyForAction)

// A zone has one of these and rewrites it for every notification.
struct ZoneAction {
    float progress = 0; // Of the wait; it may end above 1.
    ZoneState zoneState = ZoneState::Idle;
    Ref<Character> character;
    Ref<Collider> collider;

    void SetFields(float newProgress, ZoneState newState, Character* newCharacter, Collider* newCollider);
    bool IsPlayerReady() const; // The zone is firing for the player.
};

class Zone : public Component {
public:
    Event<const ZoneAction&> onZoneAction;
    Event<> onZoneReady;
    Event<> onZoneExit;

    void Describe(Fields& fields) override;

    const ZoneAction& GetZoneAction() const { return _zoneAction; }
    IPlayerCharacter& GetPlayer() const; // The last one seen; throws before the first visit.
    static float ActionStartDuration();

    // Switching its trigger and its markings
    virtual void SetZoneAvailable(float duration);
    virtual void SetZoneUnavailable(float duration);
    void SetZoneUnavailableOnInstant();

    // Switching the whole object
    virtual Tween HideZone(float duration); // An empty tween when it hides at once.
    virtual void ShowZone(float duration);
    virtual void ShowZone();
    void HideInitialZone();
    // Scales it in. With `isSphereCasting`, a player who stands there must step off before it can fill.
    void CheckSphereCast(bool isSphereCasting);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    virtual void OnZoneUpdate(const ZoneAction& /*action*/) {}

    Collider& ZoneCollider(); // Also for a zone that has never been active.
    // Stops it from filling, shrinks it away with a swing, then deactivates it.
    void Dismiss(float duration, std::function<void()> onComplete);

private:
    void Reset();
    void EndScaleIn();

    ZoneAction _zoneAction;
    Ref<Object> _canvasHolder;
    Ref<Collider> _zoneCollider;
    Ref<IPlayerCharacter> _player;
    float _canvasScale = 1;
    float _timer = 0; // Seconds the player has stood still inside.
    bool _isReady = false;
    bool _isScalingIn = false; // With the player kept out until it ends.
};

} // namespace VornikStudio
