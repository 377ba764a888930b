// The world prizes of a small scene of their own: the player, two prize points on a line and the game's money sack.
// The spawner's family timers, the prize's lifetime and hops, and the grant are driven frame by frame.
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/features/prizes/reward_kinds.h"
#include "game/features/prizes/rewarded_spawner.h"
#include "game/world/player/player.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

class WorldPrizesTest : public testing::Test {
protected:
    WorldPrizesTest() {
        run.UseGameContent();
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Player", "template": "characters/player", "position": [0, 0, 0] },
            { "name": "Prizes", "components": { "RewardedManager": {
                "rewardedPoints": [
                    { "index": 0, "position": [12, 0, 0], "availableRewardedType": ["Money"] },
                    { "index": 1, "position": [6, 0, 0], "availableRewardedType": ["Money"] } ],
                "rewardedContainers": [
                    { "type": "Money1", "rewardedFamily": "Money", "rewardedName": "money_sack",
                      "rewardedTemplate": "prizes/money_sack" } ] } } }
        ])");
        // A sack worth 50 that lives 8 s and looks for a nearer point every 3 s; one at a time, every 4 s.
        RemoteConfigData::Initialize(
            {{"reward_spawn_settings", R"({"money": {"capacity": 1, "cooldown": 4}})"},
             {"reward_gain_values", R"({"money_sack": {"is_available": true, "name": "Sack", "value": 50,
                 "duration": 0, "relocation_duration": 3, "active_duration": 8, "required_ticket_amount": 1,
                 "trial_system": {"is_trial_active": false, "trial_duration": 0, "trial_value": 0}}})"}},
            {});
        RemoteConfigData::MarkReady();
        IdleInventory::Instance()->Init();
        run.Step();
        player = &ContentWorld::Find("Player").Require<Player>();
        manager = &ContentWorld::Find("Prizes").Require<RewardedManager>();
        manager->SetReferences(*player);
        manager->Initialize();
    }

    void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
            manager->Tick(1.0f / kFramesPerSecond);
            run.Step();
        }
    }
    RewardedSpawner& Spawner() const { return manager->rewardedSpawner; }
    CurrencyReward* Live() const {
        RewardObject* prize = Spawner().GetRewardedRewardObject(RewardedFamily::Money);
        return prize ? dynamic_cast<CurrencyReward*>(prize) : nullptr;
    }
    void PlayerStandsInZone(RewardObject& prize) {
        ZoneAction stay;
        stay.zoneState = ZoneState::CharacterStay;
        prize.OnZoneUpdate(stay);
    }

    ContentWorld run;
    Player* player = nullptr;
    RewardedManager* manager = nullptr;
};

TEST_F(WorldPrizesTest, AClosedFamilyNeverSpawnsAndAnOpenOneSpawnsAtTheNearestFreePointOnItsTimer) {
    Seconds(6);
    EXPECT_EQ(Live(), nullptr);

    manager->OpenFamily(RewardedFamily::Money, 1);
    Seconds(1.2f);
    ASSERT_NE(Live(), nullptr);
    EXPECT_EQ(Live()->CurrentPoint()->index, 1); // The point nearer the player.
    EXPECT_EQ(Spawner().ActiveCount(RewardedFamily::Money), 1);
    // At its capacity the family's timer stands still, so no second sack comes.
    Seconds(6);
    EXPECT_EQ(Spawner().activeRewardedObjects.size(), 1u);
}

TEST_F(WorldPrizesTest, AnUntakenSackHopsOnlyNearerAndShrinksAwayAtTheEndOfItsLifetimeFreeingItsPoint) {
    player->GetObject().SetPosition({20, 0, 0});
    manager->OpenFamily(RewardedFamily::Money, 0);
    Seconds(0.5f);
    CurrencyReward* sack = Live();
    ASSERT_NE(sack, nullptr);
    EXPECT_EQ(sack->CurrentPoint()->index, 0);
    // The player walks away past the other point: the sack hops there, nearer, and never back.
    player->GetObject().SetPosition({0, 0, 0});
    Seconds(4);
    EXPECT_EQ(sack->CurrentPoint()->index, 1);
    EXPECT_FALSE(manager->rewardedLocationHandler.rewardedPoints[0].isOccupied);

    Seconds(5); // Past its 8 s.
    EXPECT_FALSE(sack->IsPrizeActive());
    EXPECT_EQ(Spawner().ActiveCount(RewardedFamily::Money), 0);
    EXPECT_TRUE(Spawner().activeRewardedObjects.empty());
    EXPECT_FALSE(manager->rewardedLocationHandler.rewardedPoints[1].isOccupied);
}

TEST_F(WorldPrizesTest, APlayerStandingInTheZoneKeepsTheSackPastItsLifetimeAndDespawnRequests) {
    manager->OpenFamily(RewardedFamily::Money, 0);
    Seconds(0.5f);
    CurrencyReward* sack = Live();
    ASSERT_NE(sack, nullptr);
    PlayerStandsInZone(*sack);
    Spawner().DespawnTargetRewardFamily(RewardedFamily::Money);
    Seconds(10);
    EXPECT_TRUE(sack->IsPrizeActive());
    EXPECT_EQ(sack->CurrentPoint()->index, 1);
}

TEST_F(WorldPrizesTest, ASackGrantedTwicePaysItsValueOnceAndAnExpiredOneNothing) {
    manager->OpenFamily(RewardedFamily::Money, 0);
    Seconds(1);
    CurrencyReward* sack = Live();
    ASSERT_NE(sack, nullptr);
    const int before = IdleInventory::TotalMoney();
    sack->GrantReward();
    sack->GrantReward(); // A second tap's grant, queued before the window had closed.
    Seconds(4);
    EXPECT_EQ(IdleInventory::TotalMoney(), before + 50);
    EXPECT_EQ(Spawner().ActiveCount(RewardedFamily::Money), 0);

    // The next sack goes untaken; a grant that arrives after it has gone pays nothing.
    Seconds(5);
    CurrencyReward* next = Live();
    ASSERT_NE(next, nullptr);
    Seconds(9);
    ASSERT_FALSE(next->IsPrizeActive());
    next->GrantReward();
    Seconds(3);
    EXPECT_EQ(IdleInventory::TotalMoney(), before + 50);
}

} // namespace
