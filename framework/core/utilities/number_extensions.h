// Mapping numbers from one range to another, and a few easing curves for code that does its own timing.
#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>

namespace VornikStudio::NumberExtensions {

// An empty or reversed source range leaves the number as it is.
inline float Map(float number, float xMin, float xMax, float yMin, float yMax) {
    return xMax > xMin ? (number - xMin) * (yMax - yMin) / (xMax - xMin) + yMin : number;
}

// In single precision whatever the type of `number`; a whole number is cut toward zero.
template <class Number>
Number Remap(Number number, std::type_identity_t<Number> xMin, std::type_identity_t<Number> xMax,
             std::type_identity_t<Number> yMin, std::type_identity_t<Number> yMax, bool shouldClamp = false) {
    const auto mapped = static_cast<Number>(Map(float(number), float(xMin), float(xMax), float(yMin), float(yMax)));
    if (shouldClamp && mapped < yMin)
        return yMin;
    return shouldClamp && mapped > yMax ? yMax : mapped;
}

inline float EaseInCubic(float t) {
    return t * t * t;
}

inline float EaseOutCubic(float t) {
    return 1 - EaseInCubic(1 - t);
}

// Runs from 0.5 to 1.5, so that it can scale a speed.
inline float EaseInSine(float t) {
    return 1 - 0.5f * std::cos(std::numbers::pi_v<float> * t);
}

inline float EaseInExponential(float t) {
    return std::exp2(10 * t - 10);
}

// A half goes to the even multiple.
inline double RoundToNearest(double number, double step) {
    return std::nearbyint(number / step) * step;
}

} // namespace VornikStudio::NumberExtensions
