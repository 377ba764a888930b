/*
 * Answers the ends and Linear directly, then splits the enumerator's number into a family and one
 * of its three forms.
 */
#include "engine/tweens/ease.h"

#include <glm/gtx/easing.hpp>

namespace Engine {
namespace {

using Curve = float (*)(float);

// The In curve of each family, in the order of the enumeration. The other two are its reflections.
constexpr Curve kFamilies[] = {
    [](float t) { return glm::sineEaseIn(t); },     [](float t) { return glm::quadraticEaseIn(t); },
    [](float t) { return glm::cubicEaseIn(t); },    [](float t) { return glm::quarticEaseIn(t); },
    [](float t) { return glm::quinticEaseIn(t); },  [](float t) { return glm::exponentialEaseIn(t); },
    [](float t) { return glm::circularEaseIn(t); }, [](float t) { return glm::backEaseIn(t); },
    [](float t) { return glm::elasticEaseIn(t); },  [](float t) { return 1 - glm::bounceEaseOut(1 - t); },
};

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    if (ease == Ease::Linear)
        return t;

    // Linear takes number 0, so InOutQuad, number 6, has index 5: family 1 (quadratic), form 2.
    const int index = static_cast<int>(ease) - 1;
    const Curve in = kFamilies[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    // Each half is squeezed to half size and they meet at 0.5. With the quadratic curve, t = 0.75
    // gives 1 - 0.25 / 2 = 0.875.
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace Engine
