// Tells tablets from phones by the size and shape of the screen.
#pragma once

namespace VornikStudio::DeviceTypeChecker {

float DeviceDiagonalSizeInInches();
bool IsTablet();

} // namespace VornikStudio::DeviceTypeChecker
