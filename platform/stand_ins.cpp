/*
 * Registers the services of a run with the Host, either those that work anywhere or the simulated
 * and recording ones for runs without a window.
 */
#include "platform/stand_ins.h"

#include "platform/app_info.h"
#include "platform/haptics.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/links.h"
#include "platform/preferences.h"
#include "platform/store_review.h"

namespace Platform {

void ProvideBasics(Host& host, const std::filesystem::path& dataFolder) {
    // The folder comes first: SaveStore keeps a reference to it, so it must outlive the store.
    DataFolder& folder = host.Provide<DataFolder>(dataFolder);
    host.Provide<SaveStore>(folder);
    host.Provide<Preferences>(folder);
    host.Provide<Http>();
    host.Provide<AppInfo>();
    host.Provide<StoreReview, LocalStoreReview>();
}

void ProvideStandIns(Host& host, DateTime utcNow) {
    host.Provide<Input>();
    host.Provide<Clock, SimulatedClock>(utcNow);
    host.Provide<Links, RecordedLinks>();
    host.Provide<Haptics, RecordedHaptics>();
    host.Provide<DeviceInfo>();
}

} // namespace Platform
