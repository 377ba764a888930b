/*
 * Opens the customer family on the current land with its own first wait, then calls
 * ShowRewardedObject on the first customer prize to spawn. The spawner's onRewardedSpawned event
 * links the two steps, and the listener removes itself after that one prize.
 */
#include "game/features/prizes/vip_opener.h"

#include "engine/content/fields.h"
#include "game/features/prizes/reward_object.h"
#include "game/features/prizes/rewarded_spawner.h"
#include "game/lands/land_system_container.h"
#include "game/world/player/player.h"
#include "game/world/zones/progression_mode.h"

namespace Game {

void VipOpener::Describe(Fields& fields) {
    fields("openingTime", openingTime)("variant", variant);
    fields.Method("ActivateVip", [this] { ActivateVip(); });
}

void VipOpener::ActivateVip() {
    const bool isStar = Shared<ProgressionMode>().isStarSystemActive;
    if ((variant == ProgressionVariant::StarOnly && !isStar) || (variant == ProgressionVariant::DiamondOnly && isStar))
        return;
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    if (!land || !land->rewardedManager)
        return;
    _rewardedManager = land->rewardedManager;
    RewardedSpawner& spawner = _rewardedManager->rewardedSpawner;
    spawner.MakeSpawnTypeAvailable(RewardedFamily::Customer);
    spawner.SetSpawnTimer(RewardedFamily::Customer, openingTime);
    // Keeps a second activation from leaving two listeners.
    spawner.onRewardedSpawned.Unsubscribe(this);
    spawner.onRewardedSpawned.Subscribe(this, &VipOpener::SetRewardedCameraForCustomer);
}

void VipOpener::SetRewardedCameraForCustomer(RewardedFamily family) {
    // The event is raised for other families too; those leave the listener in place.
    if (family != RewardedFamily::Customer || !_rewardedManager)
        return;
    RewardedSpawner& spawner = _rewardedManager->rewardedSpawner;
    spawner.onRewardedSpawned.Unsubscribe(this);
    // The spawner lists a prize before raising the event, so the new one can be found; an older
    // customer prize would be returned first.
    if (RewardObject* prize = spawner.GetRewardedRewardObject(RewardedFamily::Customer))
        prize->ShowRewardedObject();
}

void VipOpener::OnDestroy() {
    if (_rewardedManager)
        _rewardedManager->rewardedSpawner.onRewardedSpawned.Unsubscribe(this);
}

} // namespace Game
