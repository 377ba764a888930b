/*
 * Measures the screen's diagonal in inches and calls a device a tablet when that is over the phone
 * limit and the long side is under twice the short one.
 */
#include "framework/core/utilities/device_type_checker.h"

#include "engine/scene/world.h"
#include "platform/app_info.h"
#include "platform/input.h"

namespace VornikStudio::DeviceTypeChecker {
namespace {

constexpr float kLargestPhoneInches = 6.5f;

glm::vec2 ScreenPixels() {
    return Engine::Service<Platform::Input>().ScreenSize();
}

} // namespace

float DeviceDiagonalSizeInInches() {
    return glm::length(ScreenPixels()) / Engine::Service<Platform::DeviceInfo>().dotsPerInch;
}

// A screen of 1536 by 2048 pixels at 264 dots per inch measures 2560 / 264, about 9.7 inches, and
// 2048 is under 2 * 1536: a tablet.
bool IsTablet() {
    const glm::vec2 pixels = ScreenPixels();
    const bool isLongAndNarrow = std::max(pixels.x, pixels.y) >= 2 * std::min(pixels.x, pixels.y);
    return DeviceDiagonalSizeInInches() > kLargestPhoneInches && !isLongAndNarrow;
}

} // namespace VornikStudio::DeviceTypeChecker
