// The rideable tractor. The player gets on by walking into it and steers it with the joystick, mowing with its cutters
// as it goes; the leave button puts the player off beside it, and so does driving out of its area, which lies on the
// +z side of its boundary. Left empty, it waits a while and then drives itself back to its parking place.
// The land wires it once its player is wired, and makes it available through its parking place.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Engine {
class Button;
class ParticleSystem;
} // namespace Engine

namespace Game {

class Player;
class TracktorAvailability;
class TracktorMovement;
class ITracktorCutter;

class Tracktor : public Component {
public:
    static constexpr float kWaitForPlayerSeconds = 5;
    static constexpr float kArrivedDistance = 0.5f;           // Metres short of the point inside the area.
    static constexpr float kParkedDistanceSquared = 0.3f;     // Square metres from the parking place.
    static constexpr float kParkSeconds = 1;                  // The last stretch, and the turn into place.
    static constexpr float kGiveUpDrivingSeconds = 20;        // Home is not reached by then: it is put there.
    static constexpr float kReturnWheelDegreesPerMetre = 180; // The wheels' turn on its own way home.
    static constexpr float kLeaveButtonSeconds = 0.3f;
    static constexpr float kExitClearance = 0.6f; // Metres between the tractor's trigger and where the player stands.
    static constexpr double kGetOffSeconds = 0.5; // After getting off, a touch does not get the player on again.

    bool isAnimated = false; // For the testers' editor; nothing here reads it.

    void Describe(Fields& fields) override;
    virtual void SetReferences(Player& player);

    void SetToInteractable();
    void Activate();
    // `isOffset`: put off at the boundary, so it first backs into its area.
    void Deactivate(bool isOffset);

    bool IsActive() const { return _isActive; }
    bool IsInteractable() const { return _isInteractable; }
    bool IsReturning() const { return _waitForPlayerReturn.IsRunning(); }
    // Strictly inside its area: on the +z side of the boundary.
    bool IsInsideArea(Vec3 position) const { return position.z > _planePosition.z; }
    TracktorMovement& Movement() const { return *_tracktorMovement; }
    TracktorAvailability& Availability() const { return *_tracktorAvailability; }
    const Object& EntrancePoint() const { return *_entrancePoint; }
    Player* GetPlayer() const { return _player.Get(); }
    Button* LeaveButton() const { return _leaveTheCarButton.Get(); } // Null when the land gives it none.

private:
    void OnTriggerEnter(Collider& other) override;
    void OnUpdate() override;
    Routine WaitForPlayerReturn(bool isOffset);
    // `turns`: it turns toward where it heads, as its agent is set to; otherwise it keeps its heading.
    Routine DriveTo(Vec3 destination, float arrivedDistance, bool turns);
    void ShowLeaveButton(bool isShown);
    Vec3 ExitPoint() const;

    Ref<Object> _sittingPlace;
    Ref<Object> _entrancePoint; // Outside the tractor's trigger, so that getting off does not get the player on again.
    Vec3 _planePosition{0};
    Ref<TracktorAvailability> _tracktorAvailability; // Where it parks.
    Ref<ParticleSystem> _smoke;                      // Optional: the exhaust, while ridden.
    Ref<Button> _leaveTheCarButton;                  // Optional.

    Ref<Player> _player;
    Ref<TracktorMovement> _tracktorMovement;
    std::vector<Ref<ITracktorCutter>> _tracktorCutters;
    Quat _initialLocalRotation = kNoRotation;
    float _agentAngularSpeed = 0; // Degrees a second of the agent's turning on its way home.
    RoutineHandle _waitForPlayerReturn;
    double _gotOffAt = -kGetOffSeconds;
    bool _isInteractable = false;
    bool _isActive = false;
};

// The tractor's parking place. Once the land is wired it makes the tractor available; a land with a tractor hands out
// no ride prizes, which the prize spawner learns from `OnTracktorAvailable`.
class TracktorAvailability : public Component {
public:
    static Event<>& OnTracktorAvailable();

    void Describe(Fields& fields) override;
    void Initialize() { MakeTracktorAvailable(); }
    void MakeTracktorAvailable();

private:
    Ref<Tracktor> _tracktor;
    Ref<Object> _canvasGroup; // Optional: the sign over the tractor.
};

} // namespace Game
