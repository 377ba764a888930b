// Who the program is and where it runs, for the settings panel, store links and analytics.
#pragma once

#include <string>

namespace Platform {

class Preferences;

struct AppInfo {
    std::string productName = "Melvra";
    std::string companyName = "Vornik Studio";
    std::string packageId = "com.vornikstudio.melvra";
    std::string version = "2.18.0";
    int buildNumber = 1;
};

struct DeviceInfo {
    std::string id = "00000000000000000000000000000000"; // Random, and kept for this installation.
    std::string model = "Simulated device";
    std::string operatingSystem = "Linux";
    std::string locale = "en_US";
    int memoryMegabytes = 4096;
    float dotsPerInch = 200; // Makes the opening window a 5.5 inch phone.

    static DeviceInfo Detect(Preferences& preferences);
};

} // namespace Platform
