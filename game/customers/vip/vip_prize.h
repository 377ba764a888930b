// The two sides of a VIP's visit. A customer prize calls a VIP through its land's customer spawner and hands itself
// over as a `VipPrize`: the spot the VIP walks to, the tip it pays, and the zone it opens once it stands there. The
// spawner hands back the VIP as an `IVipCustomer`, which the prize tells when it is taken or runs out, and which
// tells the prize when it has left the land.
#pragma once

#include "engine/content/template.h"
#include "game/prelude.h"

#include <string>

namespace Game {

class VipPrize {
public:
    virtual ~VipPrize() = default;

    // Raised as a VIP steps onto its prize, just before it opens the prize's zone.
    static Event<VipPrize&>& onVipArrived();

    virtual Object& PrizeObject() = 0;                 // Where the VIP stands and throws its money.
    virtual const Template<>& VipTemplate() const = 0; // Which VIP comes.
    virtual std::string RewardType() const = 0;        // The prize's type, "vip_old_1" and the like.
    virtual float RewardValue() const = 0;             // The tip, in money.
    virtual void ActivateZone() = 0;                   // The VIP has arrived: the prize can now be taken.
    // How long the prize still waits to be taken, and how long it waited in all; seconds.
    virtual float LeftDurationTime() const = 0;
    virtual float Duration() const = 0;

    // The prize raises these: it was taken, or it ran out untaken.
    Event<> onWaitEnded;
};

class IVipCustomer {
public:
    virtual ~IVipCustomer() = default;

    // The prize was taken: the table VIP pushes into the queue, the stand VIP goes shopping.
    virtual void GrantReward() = 0;
    // The prize ran out untaken: the VIP leaves without paying.
    virtual void ExpireReward() = 0;
    // The prize's object is gone with its land: the VIP lets go of its bills.
    virtual void OnSceneDestroy() = 0;
    // Raised once the VIP has left the land and is back in its pool.
    virtual Event<>& OnExitReached() = 0;
};

} // namespace Game
