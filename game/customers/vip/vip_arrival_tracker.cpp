/*
 * Turns the first arrival of a table VIP into a saved, one-time signal for a land. It listens to
 * the arrival event only while the loaded flag is false, and that event fires as the VIP's walk to
 * its prize ends.
 */
#include "game/customers/vip/vip_arrival_tracker.h"

#include "framework/core/saves/saves.h"
#include "framework/core/utilities/string_extensions.h"
#include "game/customers/vip/table_vip_states.h"

namespace Game {

// The land is set before loading because the save key is built from it.
void VipArrivalTracker::Initialize(GameScenes land) {
    _land = land;
    LoadExtraData();
    if (!isFirstVipArrived)
        OnGoToRewardZone::onReachedRewardedZone().Subscribe(this, &VipArrivalTracker::InvokeOnVipArrived);
}

// The event is static and outlives this object, so the subscription must be dropped here.
void VipArrivalTracker::Teardown() {
    OnGoToRewardZone::onReachedRewardedZone().Unsubscribe(this);
    _onVipArrived.clear();
}

void VipArrivalTracker::AddOnVipArrived(std::function<void()> listener) {
    if (isFirstVipArrived) {
        listener();
        return;
    }
    _onVipArrived.push_back(std::move(listener));
}

void VipArrivalTracker::InvokeOnVipArrived() {
    OnGoToRewardZone::onReachedRewardedZone().Unsubscribe(this);
    if (isFirstVipArrived)
        return;
    // Set before the listeners run: one added during the loop is then called directly and never
    // reaches the list.
    isFirstVipArrived = true;
    // A listener may add another, which is then called at once.
    for (const std::function<void()>& listener : std::exchange(_onVipArrived, {}))
        listener();
    SaveExtraData();
}

std::string VipArrivalTracker::SaveKey() const {
    return StringExtensions::GetEnumDescription(_land) + "isVipArrived";
}

void VipArrivalTracker::SaveExtraData() const {
    Saves::Save(SaveKey(), isFirstVipArrived);
}

void VipArrivalTracker::LoadExtraData() {
    isFirstVipArrived = Saves::Load(SaveKey(), false);
}

} // namespace Game
