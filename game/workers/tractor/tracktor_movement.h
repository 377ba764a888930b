// Drives the tractor while the player rides it: the joystick, seen from the camera, sets where it heads and how fast,
// and it speeds up, slows down and turns smoothly, along the navigation mesh. Its wheels spin, its cab bobs and the
// engine rises in pitch with the speed. The tractor switches it on and off.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Engine {
class AudioSource;
class NavAgent;
} // namespace Engine

namespace Game {

class TracktorMovement : public Component {
public:
    static constexpr float kEngineVolume = 0.25f;
    static constexpr float kEngineFadeSeconds = 0.3f;

    float speed = 0;     // Metres a second, now.
    bool canMove = true; // While false the tractor turns and revs but stays where it is.

    void Describe(Fields& fields) override;
    void SetReferences(); // Once, by the tractor as it is wired.

    // Turns both wheel sets forward about their axles.
    void SpinWheels(float degrees);
    void StartEngine();
    void StopEngine();
    NavAgent& Agent();
    float ForwardSpeed() const { return _forwardSpeed; }

private:
    void OnUpdate() override;
    void Steer(Vec3 heading, float deflection);

    Ref<AudioSource> _tracktorSoundSource; // Optional: the engine's loop.
    Ref<Object> _backWheels;               // Optional, like the wheels in front and the cab.
    Ref<Object> _frontWheels;
    Ref<Object> _truckCab;
    float _forwardSpeed = 5;        // Metres a second at full speed.
    bool _isDirectMovement = false; // Full speed at any deflection of the joystick.
    float _maxDegreeDelta = 720;    // Degrees a second of turning at full deflection.
    float _acceleration = 6;        // Metres a second, each second.
    float _deceleration = 10;
    float _frequency = 14;           // Radians a second of the cab's bob.
    float _power = 0.02f;            // Metres of the cab's bob.
    float _wheelRotationSpeed = 115; // Degrees for each metre travelled.

    Ref<NavAgent> _navMeshAgent;
    Vec3 _initialTruckCabPos{0};
};

} // namespace Game
