/*
 * Shifts the load limits at which the farmer's pick-up and feeding actions stop collecting and
 * start delivering.
 */
#include "game/workers/super/super_actions.h"

namespace Game {

bool SuperCollectFieldItem::IsBackFull() const {
    // Three bundles still leave room; the fourth makes it full.
    return backStack->ItemCount() > kFullLoad;
}

SuperDropFarmItem::SuperDropFarmItem() {
    _isForcingDrops = true;
    _cooldownSeconds = kSuperCooldownSeconds;
}

bool SuperDropFarmItem::IsLoaded(const BaseStack& back) const {
    return back.ItemCount() > 1;
}

ActionState SuperDropWithoutFullCheck::ActionUpdate() {
    if (_backStack && _backStack->IsEmpty())
        return ActionState::Succeed;
    return SuperDropFarmItem::ActionUpdate();
}

} // namespace Game
