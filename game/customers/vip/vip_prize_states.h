// What both kinds of VIP do at their prize: walk there at a brisk pace, stand on it throwing money into the air with
// one hand and then the other while the prize waits to be taken, with a crown over their head and a marker at their
// feet. Each kind's walk has its own arrival event, so that a listener hears only the kind it cares for.
#pragma once

#include "engine/effects/particle_system.h"
#include "engine/navigation/nav_agent.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "game/customers/customer.h"
#include "game/customers/vip/vip_money_thrower.h"
#include "game/customers/vip/vip_prize.h"

namespace Game {

// A VIP's own parts and the prize that brought it, beside its kind's data pool.
struct VipParts {
    Ref<VipPrize> customerReward; // Set at each spawn.
    Ref<Object> vipZoneImage;     // The marker at its feet while it stands on its prize.
    Ref<ParticleSystem> leftHandMoneyFX;
    Ref<ParticleSystem> rightHandMoneyFX;
    Ref<ParticleSystem> kapowParticle; // Where a guest is pushed out of the queue.
    VipMoneyThrower money;

    void Describe(Fields& fields);
};

// Drops a bill every so often while the VIP walks.
class VipMoneyTrail {
public:
    explicit VipMoneyTrail(float cooldown) : _cooldown(cooldown), _timeLeft(cooldown) {}

    void Reset() { _timeLeft = _cooldown; }
    void Tick(VipParts& parts, Object& vip, NavAgent& agent);

private:
    float _cooldown;
    float _timeLeft;
};

// The VIP's bubble without the order in it: over a VIP on its prize, it holds only the crown.
void ShowVipBubble(Object* bubble, Object* orderPart);

// The VIP's walk out, dropping what is left of its tip as it goes; at the end of it the VIP leaves for good.
template <class Pool>
class VipWalkOut : public CustomerState<Pool> {
public:
    static constexpr float kArrivalDistance = 0.5f; // Squared metres.

    VipWalkOut(Pool& pool, float trailCooldown) : CustomerState<Pool>(pool), _trail(trailCooldown) {}

    void OnEnter() override {
        Pool& pool = *this->dataPool;
        if (pool.vipZoneImage)
            pool.vipZoneImage->SetActive(false);
        _trail.Reset();
        NavAgent& agent = *pool.agent;
        agent.SetEnabled(true);
        agent.isStopped = false;
        _targetPoint = WalkOutPoint();
        agent.SetDestination(_targetPoint);
    }

    void OnUpdate() override {
        Pool& pool = *this->dataPool;
        _trail.Tick(pool, *pool.transform, *pool.agent);
        if (SquaredDistance(pool.transform->Position(), _targetPoint) <= kArrivalDistance)
            pool.stateMachine->SetState(CustomerStateMachine::OnGoToFinishRewardKey);
    }

protected:
    virtual Vec3 WalkOutPoint() const = 0;

private:
    Vec3 _targetPoint{0};
    VipMoneyTrail _trail;
};

template <class Pool>
class VipGoToRewardZone : public CustomerState<Pool> {
public:
    static constexpr float kSpeed = 3.5f;
    static constexpr float kArrivalDistance = 0.6f; // Squared metres.

    // Raised as a VIP of this kind arrives on its prize.
    static Event<>& onReachedRewardedZone() {
        static Event<> event;
        return event;
    }

    using CustomerState<Pool>::CustomerState;

    void OnEnter() override {
        Pool& pool = *this->dataPool;
        NavAgent& agent = *pool.agent;
        agent.SetEnabled(true);
        agent.speed = kSpeed;
        _targetPosition = pool.customerReward->PrizeObject().Position();
        agent.isStopped = false;
        agent.SetDestination(_targetPosition);
        pool.transform->SetLocalScale(1);
    }

    void OnUpdate() override {
        Pool& pool = *this->dataPool;
        if (SquaredDistance(pool.transform->Position(), _targetPosition) > kArrivalDistance)
            return;
        NavAgent& agent = *pool.agent;
        agent.Warp(_targetPosition);
        agent.isStopped = true;
        // It moves with its prize from now on, until it is back in its pool.
        pool.transform->SetParent(&pool.customerReward->PrizeObject());
        pool.transform->SetLocalRotation(kNoRotation);
        pool.stateMachine->SetState(CustomerStateMachine::OnRewardStateKey);
        agent.avoidance = Avoidance::None;
    }

    void OnExit() override { onReachedRewardedZone()(); }

private:
    Vec3 _targetPosition{0};
};

template <class Pool>
class VipRewardPointState : public CustomerState<Pool> {
public:
    using CustomerState<Pool>::CustomerState;

    void OnEnter() override {
        Pool& pool = *this->dataPool;
        isRightHand = false;
        VipPrize& prize = *pool.customerReward;
        VipPrize::onVipArrived()(prize);
        prize.ActivateZone();
        if (CharacterAnimationHandler* animation = pool.animationHandler.Get()) {
            animation->SetAction(AnimationActionType::ThrowMoney);
            animation->onAnimationAction.Subscribe(this, &VipRewardPointState::PlayMoneyFx);
        }
        ShowVipBubble(pool.customerBackgroundImage.Get(), pool.requiredChocoBackground.Get());
        if (pool.vipZoneImage)
            pool.vipZoneImage->SetActive(true);
    }

    void OnExit() override {
        Pool& pool = *this->dataPool;
        if (pool.vipZoneImage)
            pool.vipZoneImage->SetActive(false);
        if (CharacterAnimationHandler* animation = pool.animationHandler.Get()) {
            animation->onAnimationAction.Clear();
            animation->SetActionComplete();
        }
    }

    // The hands take turns, the left first.
    void PlayMoneyFx() {
        Pool& pool = *this->dataPool;
        const Ref<ParticleSystem>& hand = isRightHand ? pool.rightHandMoneyFX : pool.leftHandMoneyFX;
        if (hand)
            hand->Play();
        isRightHand = !isRightHand;
    }

    bool isRightHand = false;
};

} // namespace Game
