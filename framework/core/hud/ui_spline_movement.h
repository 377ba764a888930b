// An icon that flies to a HUD counter along a bent path: out to a random point near where it starts, then on to
// the end, faster or slower on the second leg. When it arrives it hands on the amount it carries and is destroyed.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "framework/core/prelude.h"

#include <functional>

namespace VornikStudio {

class UISplineMovement : public Component {
public:
    Ref<Object> startPoint;
    Ref<Object> halfPoint;
    Ref<Object> endPoint;
    float halfPointDistance = 0; // How far the bend may stray from the start.
    float firstSpeed = 1;        // Units a second, on each leg.
    float secondSpeed = 1;
    std::function<void(int)> onComplete;

    void Describe(Fields& fields) override;

    void StartMovement(Vec3 startPosition, Vec3 endPosition, int amount, std::function<void(int)> onMoveComplete);
    void ChangeSpeed(float speed) { _speed = speed; }

    void OnHalfComplete();
    void OnMoveComplete();

private:
    void OnUpdate() override;

    enum class Leg { None, First, Second };
    Leg _leg = Leg::None;
    float _speed = 1;
    int _value = 0;
    Vec3 _half{0};
    Vec3 _end{0};
};

} // namespace VornikStudio
