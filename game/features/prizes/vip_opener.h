// Opens the customer prizes of a land where nothing else does, at a moment of the scene's choosing: a scene event
// calls `ActivateVip`, the first VIP prize comes `openingTime` seconds later, and the camera flies to its VIP once.
// A variant names which players it is for; the others already have the family opened in their own way.
#pragma once

#include "engine/scene/component.h"
#include "game/features/prizes/rewarded_records.h"
#include "game/prelude.h"

namespace Game {

class RewardedManager;

class VipOpener : public Component {
public:
    float openingTime = 60; // Seconds.
    ProgressionVariant variant = ProgressionVariant::Both;

    void Describe(Fields& fields) override;

    void ActivateVip();
    void SetRewardedCameraForCustomer(RewardedFamily family);

private:
    void OnDestroy() override;

    Ref<RewardedManager> _rewardedManager;
};

} // namespace Game
