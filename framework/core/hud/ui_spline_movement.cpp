/*
 * Moves an object in two straight legs, from the start to a random bend and from there to the end.
 * StartMovement fixes the path and sets the leg, which OnUpdate then follows frame by frame;
 * before that call, updates do nothing. Reaching the bend switches to the second speed, and
 * reaching the end reports the amount and destroys the object.
 */
#include "framework/core/hud/ui_spline_movement.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

namespace VornikStudio {

constexpr float kBendShare = 1.5f; // Of `halfPointDistance`.

void UISplineMovement::Describe(Fields& fields) {
    fields("startPoint", startPoint)("halfPoint", halfPoint)("endPoint", endPoint);
    fields("halfPointDistance", halfPointDistance)("firstSpeed", firstSpeed)("secondSpeed", secondSpeed);
}

void UISplineMovement::StartMovement(Vec3 startPosition, Vec3 endPosition, int amount,
                                     std::function<void(int)> onMoveComplete) {
    if (onMoveComplete)
        onComplete = std::move(onMoveComplete);
    _value = amount;
    _speed = firstSpeed;
    // With a halfPointDistance of 100 the bend lies at most 150 units from the start, in any
    // direction across x and y.
    const Vec2 bend = Random::InsideUnitCircle() * kBendShare * halfPointDistance;
    _half = {startPosition.x + bend.x, startPosition.y + bend.y, 0};
    _end = {endPosition.x, endPosition.y, 0};
    GetObject().SetPosition(startPosition);
    // The points show the path; they may ride along with the icon, so the path is kept apart from them.
    for (auto [point, position] : {std::pair{startPoint, startPosition}, {halfPoint, _half}, {endPoint, _end}})
        if (point)
            point->SetPosition(position);
    _leg = Leg::First;
}

void UISplineMovement::OnUpdate() {
    if (_leg == Leg::None)
        return;
    const Vec3 target = _leg == Leg::First ? _half : _end;
    const Vec3 position = GetObject().Position();
    const Vec3 toTarget = target - position;
    const float step = _speed * Time::Delta();
    // At speed 300 and a frame of 0.02 s the step is 6 units. With 6 or less to go the icon lands
    // exactly on the target, which prevents overshooting and never normalizes a zero vector.
    if (glm::length(toTarget) > step) {
        GetObject().SetPosition(position + glm::normalize(toTarget) * step);
        return;
    }
    GetObject().SetPosition(target);
    if (_leg == Leg::First)
        OnHalfComplete();
    else
        OnMoveComplete();
}

void UISplineMovement::OnHalfComplete() {
    _leg = Leg::Second;
    // This replaces any speed set through ChangeSpeed during the first leg.
    _speed = secondSpeed;
}

void UISplineMovement::OnMoveComplete() {
    _leg = Leg::None;
    if (onComplete)
        onComplete(_value);
    GetObject().Destroy();
}

} // namespace VornikStudio
