/*
 * Turns the joystick into motion once a frame. OnUpdate derives a heading from stick and camera,
 * lets Steer change speed and rotation or slows down when there is no heading, then spins the
 * wheels and moves the navigation agent. The speed carries over between frames and is public, so a
 * change from outside, such as a punch's kick-back, is smoothed out by the following updates.
 * SetReferences must run before the first update, as the cab bobs about the position it stores.
 */
#include "game/workers/tractor/tracktor_movement.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/rendering/camera.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/core/managers/input_manager.h"

#include <cmath>

namespace Game {
namespace {

constexpr float kPitchRange = 0.5f; // The engine's pitch rises by this share at full speed.

void Spin(const Ref<Object>& wheels, float degrees) {
    // Multiplying on the right turns the wheels about their own X axis, on top of the turn they
    // already have.
    if (wheels)
        wheels->SetLocalRotation(wheels->LocalRotation() * FromEuler(Vec3(degrees, 0, 0)));
}

} // namespace

void TracktorMovement::Describe(Fields& fields) {
    fields("tracktorSoundSource", _tracktorSoundSource)("backWheels", _backWheels)("frontWheels", _frontWheels);
    fields("truckCab", _truckCab)("forwardSpeed", _forwardSpeed)("isDirectMovement", _isDirectMovement);
    fields("maxDegreeDelta", _maxDegreeDelta)("acceleration", _acceleration)("deceleration", _deceleration);
    fields("frequency", _frequency)("power", _power)("wheelRotationSpeed", _wheelRotationSpeed);
    fields("canMove", canMove).Status("speed", speed);
    // OnUpdate divides by this speed to get the engine's pitch.
    if (fields.IsReading() && _forwardSpeed <= 0)
        fields.Fail("forwardSpeed must be above 0");
}

void TracktorMovement::SetReferences() {
    if (_truckCab)
        _initialTruckCabPos = _truckCab->LocalPosition();
}

NavAgent& TracktorMovement::Agent() {
    if (!_navMeshAgent)
        _navMeshAgent = GetObject().Get<NavAgent>();
    if (!_navMeshAgent)
        _navMeshAgent = GetObject().Add<NavAgent>();
    return *_navMeshAgent;
}

void TracktorMovement::SpinWheels(float degrees) {
    Spin(_backWheels, degrees);
    Spin(_frontWheels, degrees);
}

void TracktorMovement::StartEngine() {
    if (!_tracktorSoundSource)
        return;
    AudioSource& engine = *_tracktorSoundSource;
    // A fade still running would go on setting the volume against the new one.
    Tweens::Kill(engine);
    engine.loop = true;
    engine.volume = 0;
    engine.Play();
    Tweens::Value(engine, 0, kEngineVolume, kEngineFadeSeconds, [&engine](float volume) { engine.volume = volume; });
}

void TracktorMovement::StopEngine() {
    if (!_tracktorSoundSource)
        return;
    AudioSource& engine = *_tracktorSoundSource;
    Tweens::Kill(engine);
    // Starts from the present volume, so stopping during the fade-in makes no jump.
    Tweens::Value(engine, engine.volume, 0, kEngineFadeSeconds, [&engine](float volume) {
        engine.volume = volume;
    }).OnComplete(&engine, [&engine] { engine.Stop(); });
}

void TracktorMovement::OnUpdate() {
    const float seconds = Time::Delta();
    // The offset is added to the stored position, never to the last one, so the cab cannot drift.
    // By default it moves 0.02 either way, about twice a second.
    if (_truckCab)
        _truckCab->SetLocalPosition(_initialTruckCabPos +
                                    kUp * (_power * static_cast<float>(std::sin(Time::Now() * _frequency))));

    const Ref<InputManager> joystick = InputManager::Instance();
    const Vec2 stick = joystick ? joystick->Movement() : Vec2(0);
    // A diagonal of (1, 1) has length 1.41 and is capped at 1, so it drives no faster than
    // straight ahead.
    const float deflection = std::min(glm::length(stick), 1.0f);
    // The camera only says which way is which: the stick alone says how far, however the camera looks down.
    const Camera* camera = Camera::Main();
    const Vec3 heading =
        Direction(Flat((camera ? camera->GetObject().Rotation() : kNoRotation) * Vec3(stick.x, 0, stick.y)));
    if (heading != Vec3(0))
        Steer(heading, deflection);
    else
        speed = StepToward(speed, 0, _deceleration * seconds);

    // Speed times seconds is the distance covered: 5 metres a second over 0.02 seconds is 0.1
    // metres, or 11.5 degrees at the default rate.
    SpinWheels(_wheelRotationSpeed * speed * seconds);
    if (!canMove)
        return;
    // The pitch is 1 at a standstill and 1.5 at full speed.
    if (_tracktorSoundSource)
        _tracktorSoundSource->pitch = speed / _forwardSpeed * kPitchRange + 1;
    // It moves along its own forward, not the heading, so it drives a curve while still turning.
    Agent().Move(GetObject().Forward() * speed * Time::Delta());
}

void TracktorMovement::Steer(Vec3 heading, float deflection) {
    const float seconds = Time::Delta();
    const float target = _forwardSpeed * (_isDirectMovement ? 1 : deflection);
    // Easing the stick also slows it at this rate; the deceleration applies only once the stick is
    // released. A speed pushed below zero climbs back the same way.
    speed = StepToward(speed, target, _acceleration * seconds);
    GetObject().SetRotation(
        TurnToward(GetObject().Rotation(), Facing(heading), deflection * _maxDegreeDelta * seconds));
}

} // namespace Game
