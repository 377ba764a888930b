// Zones that carry a pay mode. The land puts them all in money mode while it is wired, and they stay there.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/routines/routine.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

enum class ZonePayMode { ByWatchingAd, BySpendingMoney };
ENGINE_ENUM_NAMES(ZonePayMode, ByWatchingAd, BySpendingMoney)

class IZoneSwapper {
public:
    virtual ~IZoneSwapper() = default;

    ZonePayMode GetZonePayMode() const { return _zonePayMode; }
    void SetZonePayMode(ZonePayMode mode) { _zonePayMode = mode; }

    virtual void ChangeZonePayMode(ZonePayMode mode) = 0;
    Routine SwapZonePayMode() {
        ChangeZonePayMode(ZonePayMode::BySpendingMoney);
        co_return;
    }

private:
    ZonePayMode _zonePayMode = ZonePayMode::BySpendingMoney;
};

} // namespace VornikStudio
