#include "engine/splines/spline_follower.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"

namespace Engine {

void SplineFollower::Describe(Fields& fields) {
    fields("spline", _spline)("speed", speed)("sideOffset", sideOffset)("faceForward", faceForward);
    fields("atEnd", atEnd)("playing", _playing)("progress", _progress);
    fields("onPointReached", onPointReached)("onEndReached", onEndReached);
}

void SplineFollower::SetSpline(Ref<Spline> spline) {
    _spline = std::move(spline);
    SetProgress(0);
}

float SplineFollower::Distance() const {
    return _spline ? _progress * _spline->Length() : 0;
}

void SplineFollower::SetProgress(float progress) {
    _progress = glm::clamp(progress, 0.0f, 1.0f);
    Place();
}

void SplineFollower::OnUpdate() {
    if (!_playing || !_spline || _spline->Length() <= 0)
        return;
    const float length = _spline->Length();
    const float from = _progress;
    const float to = from + std::max(speed, 0.0f) * Time::Delta() / length;

    // A listener may pause the follower or put it elsewhere, which ends this frame's travel.
    const Ref<Spline> spline = _spline;
    const auto isInPlace = [&](float at) { return _spline == spline && _progress == at; };
    const auto isUndisturbed = [&](float at) { return _playing && isInPlace(at); };
    for (int index = 0; onPointReached.HasSubscribers() && index < std::ssize(spline->Points()); ++index) {
        const float at = spline->WorldCurve().DistanceOfPoint(index) / length;
        if (at <= from || at > to)
            continue;
        SetProgress(at);
        onPointReached(index);
        // Paused on the last point, it has still come to the end.
        if (!isInPlace(at) || (at < 1 && !_playing))
            return;
    }

    SetProgress(to);
    if (from >= 1 || to < 1)
        return;
    onEndReached();
    // Going round again, by looping or at a listener's wish, keeps the rest of the step: followers stay evenly spaced.
    if (isUndisturbed(0) || (atEnd == SplineEnd::Loop && isUndisturbed(1)))
        SetProgress(glm::fract(to));
}

void SplineFollower::Place() {
    if (!_spline || _spline->Length() <= 0)
        return;
    const Curve& curve = _spline->WorldCurve();
    const float distance = Distance();
    const Vec3 direction = curve.DirectionAt(distance);
    GetObject().SetPosition(curve.PointAt(distance) + Direction(glm::cross(kUp, direction)) * sideOffset);
    if (faceForward)
        GetObject().SetRotation(Facing(direction));
}

} // namespace Engine
