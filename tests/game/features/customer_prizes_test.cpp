// The customer prize in the café of the table guests' tests: a land's prizes with one customer point by the door and
// the game's own VIP prize, which calls its VIP through the counter's spawner. The prize's side of the visit is what
// these check: when it opens, what it holds while the VIP is about, and when it lets go.
#include "game/features/prizes/customer_reward.h"

#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/items/resource_item.h"
#include "game/customers/vip/table_vip_customer.h"
#include "game/features/prizes/rewarded_spawner.h"
#include "game/world/player/player.h"
#include "tests/game/customers/counter_and_table.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kTip = 90;
constexpr float kLifetime = 8;   // Seconds that a VIP on its prize waits to be taken.
constexpr float kRelocation = 3; // Seconds between its looks for a point nearer the player.

std::string CafeWithPrizes() {
    std::string scene = Testing::CounterAndTableScene();
    scene.insert(scene.rfind(']'), R"(,
        { "name": "Player", "template": "characters/player", "position": [-10, 0, -10] },
        { "name": "Prizes", "components": { "RewardedManager": {
            "rewardedPoints": [{ "index": 0, "position": [6, 0, -6], "availableRewardedType": ["Customer"] },
                               { "index": 1, "position": [-6, 0, 8], "availableRewardedType": ["Customer"] }],
            "vipTemplateContainers": [{ "rewardedType": "Vip1", "vipTemplate": "prizes/vips/vip_old_1" }],
            "customerSpawnHelper": { "customerSpawnOrder": [{ "customerType": ["Vip1"] }, { "customerType": ["Vip1"] }] },
            "rewardedContainers": [{ "type": "Vip1", "rewardedFamily": "Customer", "rewardedName": "vip_old_1" }] } } }
    )");
    return scene;
}

class CustomerPrizeTest : public Testing::TableCustomersTest {
protected:
    CustomerPrizeTest() : TableCustomersTest(CafeWithPrizes()) {
        RemoteConfigData::Initialize(
            {{"reward_spawn_settings", R"({"customer": {"capacity": 1, "cooldown": 1000}})"},
             {"reward_gain_values", fmt::format(R"({{"vip_old_1": {{"is_available": true, "name": "Grand Guest",
                 "value": {}, "duration": 0, "relocation_duration": {}, "active_duration": {},
                 "required_ticket_amount": 1,
                 "trial_system": {{"is_trial_active": false, "trial_duration": 0, "trial_value": 0}}}}}})",
                                                kTip, kRelocation, kLifetime)}},
            {});
        RemoteConfigData::MarkReady();
        manager = &ContentWorld::Find("Prizes").Require<RewardedManager>();
        manager->SetReferences(ContentWorld::Find("Player").Require<Player>());
        manager->Initialize();
        manager->OpenFamily(RewardedFamily::Customer, 0);
        Tick();
        prize = dynamic_cast<CustomerReward*>(Spawner().GetRewardedRewardObject(RewardedFamily::Customer));
    }

    // The land's container ticks the prizes once a frame.
    void Tick() {
        manager->Tick(1.0f / 60);
        run.Step();
    }
    bool TickUntil(const std::function<bool()>& condition, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition())
                return true;
            Tick();
        }
        return condition();
    }
    RewardedSpawner& Spawner() const { return manager->rewardedSpawner; }
    TableVipCustomer& Vip() const { return *prize->SpawnedVipCustomer(); }
    std::string VipState() const { return Vip().GetStateMachine().CurrentStateKey(); }
    bool IsPointOccupied(int index) const {
        return manager->rewardedLocationHandler.rewardedPoints[static_cast<std::size_t>(index)].isOccupied;
    }
    bool IsHeld() const {
        return Spawner().ActiveCount(RewardedFamily::Customer) == 1 && IsPointOccupied(0) &&
               Spawner().activeRewardedObjects.size() == 1;
    }
    bool IsLetGo() const {
        return Spawner().ActiveCount(RewardedFamily::Customer) == 0 && !IsPointOccupied(0) && !IsPointOccupied(1) &&
               Spawner().activeRewardedObjects.empty();
    }
    bool WaitOnPrize() {
        return TickUntil([this] { return VipState() == "OnRewardState"; }, 10);
    }

    RewardedManager* manager = nullptr;
    CustomerReward* prize = nullptr;
};

// Shut while its VIP walks over, open once the VIP stands on it; taken, it pays its tip through the VIP once however
// often the window grants, and it holds its point and its family's count until the VIP has left.
TEST_F(CustomerPrizeTest, ItOpensWhenItsVipArrivesPaysItsTipOnceAndGoesWhenTheVipHasLeft) {
    ASSERT_NE(prize, nullptr);
    ASSERT_NE(prize->SpawnedVipCustomer(), nullptr) << "the prize calls its VIP as it appears";
    EXPECT_EQ(VipState(), "OnGoToReward");
    EXPECT_FALSE(prize->IsPrizeActive());
    EXPECT_TRUE(IsHeld());
    prize->GrantReward();
    EXPECT_EQ(VipState(), "OnGoToReward") << "a prize is not taken before its VIP stands on it";

    ASSERT_TRUE(WaitOnPrize());
    EXPECT_TRUE(prize->IsPrizeActive());
    EXPECT_EQ(Vip().GetObject().Parent(), &prize->GetObject());
    const float left = prize->LeftDurationTime();
    for (int frame = 0; frame < 60; ++frame)
        Tick();
    EXPECT_LT(prize->LeftDurationTime(), left) << "its clock runs from the VIP's arrival";
    EXPECT_EQ(Vip().DataPool().money.LeftMoneyAmount(), kTip);

    int granted = 0;
    const Tracked listener;
    prize->onRewardGranted.Subscribe(&listener, [&] { ++granted; });
    prize->GrantReward();
    prize->GrantReward(); // A second grant that the window queued.
    EXPECT_EQ(granted, 1);
    EXPECT_NE(VipState(), "OnRewardState");
    EXPECT_FALSE(prize->IsPrizeActive());
    EXPECT_TRUE(IsHeld()) << "the VIP is still about";

    counter->chocolateStorage->GenerateItem(6);
    WorkTheCounter();
    ASSERT_TRUE(TickUntil([this] { return !Vip().GetObject().IsActive(); }, 240)) << "it eats and leaves";
    int thrown = 0;
    for (const Ref<ResourceItem>& bill : Vip().DataPool().money.SpawnedMoneys())
        thrown += bill ? bill->value : 0;
    EXPECT_EQ(thrown + Vip().DataPool().money.LeftMoneyAmount(), kTip);
    ASSERT_TRUE(TickUntil([this] { return IsLetGo(); }, 2)) << "the prize shrinks away once its VIP has gone";
}

// Untaken, the VIP walks home with all its money; the prize waits for it to leave before it lets its point go. While
// the player stands in its zone it does not run out.
TEST_F(CustomerPrizeTest, RunOutUntakenItSendsItsVipHomeAndGoesOnlyOnceTheVipHasLeft) {
    ASSERT_NE(prize, nullptr);
    ASSERT_TRUE(WaitOnPrize());
    ZoneAction stay;
    stay.zoneState = ZoneState::CharacterStay;
    prize->OnZoneUpdate(stay);
    for (int frame = 0; frame < static_cast<int>((kLifetime + 1) * 60); ++frame)
        Tick();
    EXPECT_EQ(VipState(), "OnRewardState");
    ZoneAction exit;
    exit.zoneState = ZoneState::CharacterExit;
    prize->OnZoneUpdate(exit);

    ASSERT_TRUE(TickUntil([this] { return VipState() == "OnToFinishReward"; }, kLifetime + 1));
    EXPECT_FALSE(prize->IsPrizeActive());
    EXPECT_TRUE(IsHeld());
    prize->GrantReward();
    EXPECT_EQ(VipState(), "OnToFinishReward") << "a grant after it ran out is ignored";
    ASSERT_TRUE(TickUntil([this] { return !Vip().GetObject().IsActive(); }, 30));
    EXPECT_EQ(Vip().DataPool().money.LeftMoneyAmount(), kTip);
    EXPECT_TRUE(Vip().DataPool().money.SpawnedMoneys().empty());
    ASSERT_TRUE(TickUntil([this] { return IsLetGo(); }, 2));
}

// A player who moves off makes the waiting prize hop to the point nearer them, and the VIP goes along on it; taken
// there, the VIP steps off and walks to the counter from where it now stands.
TEST_F(CustomerPrizeTest, AHoppingPrizeCarriesItsVipAlong) {
    ASSERT_NE(prize, nullptr);
    ASSERT_TRUE(WaitOnPrize());
    ContentWorld::Find("Player").SetPosition({-6, 0, 9});
    ASSERT_TRUE(TickUntil([this] { return IsPointOccupied(1) && !IsPointOccupied(0); }, kRelocation + 1));
    for (int frame = 0; frame < 90; ++frame)
        Tick();
    const Vec3 there = Vip().GetObject().Position();
    EXPECT_NEAR(there.x, -6, 0.3f);
    EXPECT_NEAR(there.z, 8, 0.3f);
    EXPECT_EQ(VipState(), "OnRewardState");
    EXPECT_EQ(Vip().GetObject().Parent(), &prize->GetObject());

    prize->GrantReward();
    ASSERT_TRUE(TickUntil([this] { return VipState() == "OnQueue"; }, 30))
        << "it walks to the counter from the new spot";
}

} // namespace
