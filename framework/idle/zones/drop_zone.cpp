/*
 * Shows what is left to pay on a building's zone and passes the zone's firing on to its owner. The
 * figures come from the record given by `SetBuildingData`; without one, both refresh methods only
 * call back. While enabled, the zone listens to its own actions.
 */
#include "framework/idle/zones/drop_zone.h"

#include "engine/tweens/tweens.h"
#include "framework/core/utilities/string_extensions.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/records.h"

namespace VornikStudio {
namespace {

constexpr float kHideSeconds = 0.3f;
constexpr float kShowSeconds = 0.5f;

} // namespace

void DropZone::Describe(Fields& fields) {
    Zone::Describe(fields);
    fields("zoneUI", _zoneUI);
}

void DropZone::OnEnable() {
    onZoneAction.Subscribe(this, &DropZone::OnZoneAction);
}

void DropZone::OnDisable() {
    onZoneAction.Unsubscribe(this);
}

void DropZone::OnZoneAction(const ZoneAction& action) {
    _zoneUI.ChangeInteractionBar(action.progress);
    // Every action moves the bar, but only the ready state reaches the owner, if one is set.
    if (action.zoneState == ZoneState::ReadyForAction && iDropZone)
        iDropZone->DropZoneHandle(*this);
}

void DropZone::StartInitialFields(bool isClose, const std::function<void()>& callback) {
    if (_buildingPersistData) {
        const Cost& cost = _buildingPersistData->cost;
        ShowCurrency();
        _zoneUI.SetCostText(StringExtensions::ToKiloFormat(std::max(cost.RemainingAmount(), 0)));
        _zoneUI.ChangeInitialProgressBar(cost.PaidShare());
        if (isClose)
            HideInitialZone();
        else
            ShowZone();
    }
    if (callback)
        callback();
}

// The callback is taken by value because the routine suspends, and a reference might not last
// until the end. The bar fills first; hiding is awaited before the callback, while showing is only
// started.
Routine DropZone::UpdateFields(bool isClose, std::function<void()> callback) {
    if (_buildingPersistData) {
        const Cost& cost = _buildingPersistData->cost;
        ShowCurrency();
        _zoneUI.SetCostText(std::to_string(std::max(cost.RemainingAmount(), 0)));
        co_await _zoneUI.ChangeProgressBar(cost.PaidShare(), ZoneUI::kFillSeconds);
        if (isClose)
            co_await HideZone(kHideSeconds);
        else
            ShowZone(kShowSeconds);
    }
    if (callback)
        callback();
}

void DropZone::ShowCurrency() {
    _zoneUI.ShowCurrencyOnly();
    // A cost without a currency leaves the icon untouched.
    if (const Ref<Currency> currency = _buildingPersistData->cost.currency)
        _zoneUI.SetIcon(currency->icon);
}

// The requested mode is ignored: an active zone is always set to spending money, an inactive one
// is left alone.
void DropZone::ChangeZonePayMode(ZonePayMode) {
    if (!GetObject().IsActive())
        return;
    SetZonePayMode(ZonePayMode::BySpendingMoney);
    _zoneUI.ShowCurrencyOnly();
}

} // namespace VornikStudio
