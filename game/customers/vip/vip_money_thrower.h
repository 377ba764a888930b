// A VIP's tip, thrown over its shoulder as it walks: the prize's value is shared among bills of a 45th of it, and the
// last bill carries what is left. Each bill spins through the air to the floor a metre behind the VIP, swinging from
// side to side, and can be picked up once it has landed. Bills that nobody has picked up yet are remembered, so that
// the VIP can let go of them when its land is torn down.
#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

#include <vector>

namespace VornikStudio {
class ResourceItem;
}

namespace Game {

class VipMoneyThrower : public Tracked {
public:
    static constexpr int kBillShares = 45;
    static constexpr float kSpeedWhenSpent = 3.5f; // The VIP's pace once there is nothing left to throw.
    static constexpr float kFlightSeconds = 0.8f;
    static constexpr float kSearchRadius = 3; // Metres around the landing point in which the floor is looked for.

    // At each visit. A value under the number of shares still pays out, a bill of one at a time.
    void SetLeftMoneyAmount(float rewardValue);
    // One bill from `vip`; with nothing left it only sets the VIP's pace back.
    void DropMoney(Object& vip, NavAgent& agent);
    // The land goes: the bills stay in the world, unheard.
    void ForgetBills();

    int LeftMoneyAmount() const { return leftMoneyAmount; }
    int DroppedMoneyPerThrow() const { return droppedMoneyPerThrow; }
    const std::vector<Ref<ResourceItem>>& SpawnedMoneys() const { return spawnedMoneys; }

private:
    void OnPickedUp(ResourceItem& bill);

    std::vector<Ref<ResourceItem>> spawnedMoneys;
    int leftMoneyAmount = 0;
    int droppedMoneyPerThrow = 0;
    int _moneyDropIndex = 0;
};

} // namespace Game
