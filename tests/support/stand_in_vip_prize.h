// A customer prize for tests and the driver, built in code: it calls a VIP through a land's customer spawner, counts
// the times the VIP opened its zone, and is taken or runs out when it is told to. The real prizes live with the
// world's prizes; this one only plays their part toward the VIP.
#pragma once

#include "engine/content/template.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/customers/vip/vip_prize.h"

#include <string>

namespace Testing {

class StandInVipPrize : public Engine::Component, public Game::VipPrize {
public:
    Engine::Template<> vipTemplate;
    std::string rewardType = "vip_old_1";
    float rewardValue = 1000;
    float duration = 30;
    float leftDuration = 30;
    int zoneActivations = 0;
    int exits = 0;
    Engine::Ref<Game::IVipCustomer> vip;

    static StandInVipPrize& Create(Engine::Vec3 position, const Engine::ObjectTemplate& vipTemplate, float value) {
        Engine::Object& object = Engine::Object::Create("VipPrize");
        object.SetPosition(position);
        StandInVipPrize& prize = object.Add<StandInVipPrize>();
        prize.vipTemplate = vipTemplate;
        prize.rewardValue = value;
        return prize;
    }

    // Holds the VIP that `spawn` brings, and hears it leave.
    template <class Spawn>
    void Call(Spawn spawn) {
        Game::IVipCustomer& called = spawn(*this);
        vip = &called;
        called.OnExitReached().Subscribe(this, [this] { ++exits; });
    }

    void Grant() {
        onWaitEnded();
        vip->GrantReward();
    }
    void Expire() {
        onWaitEnded();
        vip->ExpireReward();
    }

    // Its clock runs from the VIP's arrival.
    void OnUpdate() override {
        if (zoneActivations > 0 && leftDuration > 0)
            leftDuration -= Engine::Time::Delta();
    }

    Engine::Object& PrizeObject() override { return GetObject(); }
    const Engine::Template<>& VipTemplate() const override { return vipTemplate; }
    std::string RewardType() const override { return rewardType; }
    float RewardValue() const override { return rewardValue; }
    void ActivateZone() override { ++zoneActivations; }
    float LeftDurationTime() const override { return leftDuration; }
    float Duration() const override { return duration; }
};

} // namespace Testing
