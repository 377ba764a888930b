// The customer prizes: a VIP guest comes for them. The prize calls its VIP through the land's customer spawner as it
// appears and stays shut while the VIP walks over; only once the VIP stands on it does it open, start its clocks and
// wait to be taken. Taken, it sends the VIP off to spend its tip; run out, it sends the VIP home. Either way it goes
// only once its VIP has left the land, so its point and its family's count are held for the whole visit.
#pragma once

#include "game/customers/vip/vip_prize.h"
#include "game/features/prizes/reward_object.h"

namespace Game {

class StandCustomerVip;
class TableVipCustomer;

// What the two lands' customer prizes share: the VIP's side of the prize and its way out.
class VipReward : public RewardObject, public VipPrize {
public:
    static constexpr float kZoneSeconds = 1;

    void Describe(Fields& fields) override;
    void Activate(RewardedManager& manager, RewardedPoint& point) override;
    void GrantReward() override;
    void Deactivate() override;

    // The VIP's
    Object& PrizeObject() override { return GetObject(); }
    std::string RewardType() const override;
    float RewardValue() const override { return rewardedContainer.rewardedData.rewardValue; }
    void ActivateZone() override;
    float LeftDurationTime() const override { return rewardedDurationContainer.leftDurationTime; }
    float Duration() const override { return rewardedDurationContainer.duration; }

    // The VIP on its way or on its visit; none once it has left.
    IVipCustomer* Vip() const { return _vip.Get(); }

protected:
    // Brings the VIP through the land's spawner; none where the land has no spawner for it.
    virtual IVipCustomer* CallVip() = 0;
    // A VIP stands on it: the prize does not float, it holds still under the VIP's feet.
    void StartIdleFloat(Quat targetRotation) override;
    void DeactivateRewarded();

    Ref<IVipCustomer> _vip;
};

// The table lands' customer prize: the VIP pushes into the counter's queue, eats and leaves its tip as bills.
class CustomerReward : public VipReward {
public:
    void Describe(Fields& fields) override;
    const Template<>& VipTemplate() const override { return _tableVipCustomer; }
    void ShowRewardedObject() override;
    void OnPoolDestroy() override;

    TableVipCustomer* SpawnedVipCustomer() const { return _spawnedVipCustomer.Get(); }

protected:
    IVipCustomer* CallVip() override;

private:
    static constexpr float kShowSeconds = 8; // The camera's stay on a new VIP.

    Template<> _tableVipCustomer;
    Ref<TableVipCustomer> _spawnedVipCustomer;
};

// The third land's customer prize: the VIP shops for one kind of good and leaves its tip as bills on the way out.
class CrundaCustomerReward : public VipReward {
public:
    void Describe(Fields& fields) override;
    const Template<>& VipTemplate() const override { return _productVipCustomer; }

    StandCustomerVip* SpawnedVipCustomer() const { return _spawnedVipCustomer.Get(); }

protected:
    IVipCustomer* CallVip() override;

private:
    Template<> _productVipCustomer;
    Ref<StandCustomerVip> _spawnedVipCustomer;
};

} // namespace Game
