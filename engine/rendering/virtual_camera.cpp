/*
 * Keeps the main camera on the virtual camera that currently wins. Enabled virtual cameras add
 * themselves to one shared director. In the cameras phase it first moves each of them after its
 * target, picking the winner on the way, then writes a mix of a stored starting shot and the
 * winner's present place into the main camera.
 */
#include "engine/rendering/virtual_camera.h"

#include "engine/content/fields.h"
#include "engine/rendering/camera.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine {

// Moves every virtual camera, then puts the main camera where the winner is.
class CameraDirector final : public System, public Roster<VirtualCamera> {
public:
    CameraDirector() : System(Phase::Cameras) {}

    void Step() override {
        VirtualCamera* winner = nullptr;
        for (const Ref<VirtualCamera>& candidate : All()) {
            candidate->Trail(Time::Delta());
            if (!winner || candidate->priority >= winner->priority)
                winner = candidate.Get();
        }
        Camera* camera = Camera::Main();
        if (!winner || !camera)
            return;

        Object& object = camera->GetObject();
        // The blend starts from wherever the main camera is now, so a change of winner halfway
        // through a blend causes no jump.
        if (_live != winner) {
            // With nothing to come from, as in a fresh scene, it is a cut.
            _secondsLeft = _live ? winner->blendSeconds : 0;
            _from = {object.Position(), object.Rotation(), camera->orthographicSize};
            _live = winner;
        }
        _secondsLeft = std::max(_secondsLeft - Time::Delta(), 0.0f);
        // With blendSeconds 1 and 0.25 s left, smoothstep(0.75) gives a share of about 0.84. A
        // blend of 0 seconds leaves nothing to count down and takes the share 1 without dividing.
        const float share = _secondsLeft > 0 ? glm::smoothstep(0.0f, 1.0f, 1 - _secondsLeft / winner->blendSeconds) : 1;
        object.SetPosition(Lerp(_from.position, winner->GetObject().Position(), share));
        object.SetRotation(Slerp(_from.rotation, winner->GetObject().Rotation(), share));
        camera->orthographicSize = Lerp(_from.size, winner->orthographicSize, share);
    }

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float size = 0;
    };

    Ref<VirtualCamera> _live;
    Shot _from;
    float _secondsLeft = 0;
};

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", priority)("orthographicSize", orthographicSize)("blendSeconds", blendSeconds);
    fields("follow", follow)("followOffset", followOffset)("distance", distance)("damping", damping);
}

void VirtualCamera::OnEnable() {
    _hasArrived = false;
    Shared<CameraDirector>().Add(*this);
}

void VirtualCamera::OnDisable() {
    Shared<CameraDirector>().Remove(*this);
}

Vec3 VirtualCamera::WantedPosition() const {
    return follow->Position() + followOffset - GetObject().Forward() * distance;
}

void VirtualCamera::Snap() {
    _hasArrived = false;
    if (follow)
        GetObject().SetPosition(WantedPosition());
}

void VirtualCamera::Trail(float seconds) {
    constexpr float kLeftAfterDamping = 0.01f;
    if (!follow)
        return;
    Object& object = GetObject();
    const Vec3 wanted = WantedPosition();
    Vec3 lag = glm::inverse(object.Rotation()) * (object.Position() - wanted);
    // The power makes the result independent of frame rate: with damping 0.5, one step of 0.25 s
    // leaves 0.1 of the lag, as do two of 0.125 s. Before the first arrival the factor is 0, so
    // the camera lands at once.
    for (int axis = 0; axis < 3; ++axis)
        lag[axis] *= _hasArrived && damping[axis] > 0 ? std::pow(kLeftAfterDamping, seconds / damping[axis]) : 0;
    object.SetPosition(wanted + object.Rotation() * lag);
    _hasArrived = true;
}

} // namespace Engine
