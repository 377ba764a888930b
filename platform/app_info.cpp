/*
 * Gathers what is known of the device from the preferences, uname, LANG and sysconf, leaving
 * DeviceInfo's defaults for model, system and locale where the source tells nothing.
 */
#include "platform/app_info.h"

#include "platform/crypto.h"
#include "platform/preferences.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace Platform {
namespace {

constexpr std::string_view kDeviceIdKey = "device_id";
constexpr std::size_t kDeviceIdBytes = 16;

} // namespace

DeviceInfo DeviceInfo::Detect(Preferences& preferences) {
    DeviceInfo device;
    device.id = preferences.GetString(kDeviceIdKey);
    // An id is drawn only when none is stored, and is stored at once so that later calls find the
    // same one.
    if (device.id.empty()) {
        device.id = Crypto::ToHex(Crypto::RandomBytes(kDeviceIdBytes));
        preferences.SetString(kDeviceIdKey, device.id);
    }
    if (utsname system{}; uname(&system) == 0) {
        device.model = system.machine;
        device.operatingSystem = std::string(system.sysname) + " " + system.release;
    }
    // "de_DE.UTF-8" names a locale; "C" and "POSIX" do not.
    if (const char* language = std::getenv("LANG"); language && std::string_view(language).find('_') == 2)
        device.locale = std::string_view(language).substr(0, 5);
    // The product is taken before the shift, which turns bytes into megabytes: 1,048,576 pages of
    // 4,096 bytes give 4,096.
    device.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    return device;
}

} // namespace Platform
