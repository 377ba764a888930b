/*
 * Takes the sleeping system through its cycle: enough guests go to tables, a timer runs, one
 * permission is granted, a guest falls asleep and the player wakes it, after which the timer runs
 * anew. A test first calls Create or CreateWithTimer, which load the scene, adjust the remote
 * values and then switch the system on. Guests going to tables are imitated by raising the event,
 * while sleepers are spawned from templates. The remote values are shared by the whole process, so
 * the fixture puts them back at the end.
 */
#include "game/customers/customer_sleeping_system.h"

#include "engine/content/content.h"
#include "engine/scene/pool.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/customers/table_customer.h"
#include "game/customers/table_customer_states.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr float kFrame = 1.0f / 60;

// A guest who never falls asleep, as a VIP is.
class NeverSleeps : public TableCustomer {
public:
    // Must match the component key in never_sleeps.json, as the type is registered under this
    // name.
    static constexpr const char* kTypeName = "NeverSleeps";
    bool CanSleep() const override { return false; }
};

class CustomerSleepingSystemTest : public testing::Test {
protected:
    CustomerSleepingSystemTest() {
        run.UseGameContent();
        run.types.Add<NeverSleeps>(NeverSleeps::kTypeName);
        // Builds on customer_1 and puts NeverSleeps in the place of its TableCustomer, so that the
        // rest of the guest stays the same.
        run.Write("never_sleeps.json", R"({ "template": "customers/customer_1",
            "components": { "TableCustomer": null, "NeverSleeps": { "characterType": "AI" } } })");
    }
    ~CustomerSleepingSystemTest() override {
        // Empty when a test never called Create, and then there is nothing to put back.
        if (_saved)
            RemoteConfigData::Configs() = *_saved;
    }

    // The system reads the remote values as it is created, after `configure` has changed them.
    CustomerSleepingSystem& Create(const std::function<void(RemoteConfig&)>& configure = {}) {
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "ProgressCircleHandler", "template": "ui/progress/progress_circle_handler" },
            { "name": "Player", "template": "characters/player", "position": [12, 0, 0],
              "children": [{ "name": "GrassCutter", "template": "characters/grass_cutter" }] },
            { "name": "Sleeping", "active": false, "components": {
                "CustomerSleepingSystem": { "saveId": "test_sleeping" },
                "SphereCollider": { "isTrigger": true, "radius": 1.5 } } }
        ])");
        IdleInventory::Instance()->Init();
        // A full copy, taken before `configure` may change the values. Taken later, it would carry
        // this test's settings into the next.
        _saved = RemoteConfigData::Configs();
        if (configure)
            configure(RemoteConfigData::Configs());
        // The object is inactive in the scene so that the system comes to life here, with the
        // changed values in place.
        ContentWorld::Find("Sleeping").SetActive(true);
        run.Step();
        return ContentWorld::Find("Sleeping").Require<CustomerSleepingSystem>();
    }

    // A system that needs no guests first and grants its first sleep after `timer` seconds; `more` changes the rest.
    CustomerSleepingSystem& CreateWithTimer(int timer, const std::function<void(RemoteConfig&)>& more = {}) {
        // `more` runs last and can therefore override the timer and the guest count as well.
        return Create([&](RemoteConfig& configs) {
            configs.sleepingCustomerTimer = timer;
            configs.customerAmountRequiredToActivateSleepingSystem = 0;
            if (more)
                more(configs);
        });
    }

    // A guest of `kind` at `place`, awake, through its first frame.
    template <class Guest = TableCustomer>
    Guest& SpawnGuest(const char* kind, Vec3 place) {
        Guest& guest = Pool::Spawn(Template<Guest>(LoadAsset<ObjectTemplate>(kind)), place);
        run.Step();
        return guest;
    }

    // Adding a half rounds to the nearest frame, so a quotient slightly under a whole number does
    // not lose one: 1.1 s is 66 frames.
    void RunFor(float seconds) { run.Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    static void GuestGoesToATable() { OnGoToTableState::onCustomerGoesToTable()(); }

    ContentWorld run;

private:
    std::optional<RemoteConfig> _saved;
};

TEST_F(CustomerSleepingSystemTest, TheTimerStartsOnceEnoughGuestsWentToTablesAndGrantsOnePermission) {
    CustomerSleepingSystem& sleeping = Create(); // 6 guests, then 40 s.
    for (int guest = 0; guest < 5; ++guest)
        GuestGoesToATable();
    // Longer than the 40 s timer, so a timer that had started too early would be complete by now.
    RunFor(60);
    EXPECT_FALSE(sleeping.IsSleepTimerComplete()) << "five guests are not enough";
    EXPECT_FALSE(sleeping.RequestSleepPermission());

    GuestGoesToATable();
    EXPECT_TRUE(sleeping.IsEnoughCustomerEnteredToTheQueue());
    // 39.5 s and then 1 s more put the checks on either side of 40 s.
    RunFor(39.5f);
    EXPECT_FALSE(sleeping.IsSleepTimerComplete());
    RunFor(1);
    EXPECT_TRUE(sleeping.IsSleepTimerComplete());
    EXPECT_TRUE(sleeping.RequestSleepPermission());
    EXPECT_FALSE(sleeping.RequestSleepPermission()) << "the permission is spent";
}

TEST_F(CustomerSleepingSystemTest, ATimerOfZeroStillTakesASecond) {
    CustomerSleepingSystem& sleeping = CreateWithTimer(0);
    RunFor(0.9f);
    EXPECT_FALSE(sleeping.IsSleepTimerComplete());
    RunFor(0.2f);
    EXPECT_TRUE(sleeping.RequestSleepPermission());
}

TEST_F(CustomerSleepingSystemTest, ASwitchedOffFeatureNeverGrants) {
    CustomerSleepingSystem& sleeping = Create([](RemoteConfig& configs) {
        configs.isSleepingCustomerSystemActive = false;
        // No guests are needed, so the switch is what holds the permission back.
        configs.customerAmountRequiredToActivateSleepingSystem = 0;
    });
    RunFor(60);
    EXPECT_FALSE(sleeping.RequestSleepPermission());
}

TEST_F(CustomerSleepingSystemTest, AGrantedGuestFallsAsleepWhereItSitsAndHoldsTheOnlySleepersPlace) {
    CustomerSleepingSystem& sleeping = CreateWithTimer(1);
    RunFor(1.1f);
    ASSERT_TRUE(sleeping.RequestSleepPermission());

    TableCustomer& guest = SpawnGuest("customers/customer_2", Vec3(3, 0, 4));
    // Asked for after the permission was granted; the guest is spawned in between and sleeps at
    // its own place.
    ASSERT_TRUE(sleeping.ActivateSleeper(guest));
    EXPECT_TRUE(sleeping.ActiveSleeperPresent());
    EXPECT_EQ(guest.GetStateMachine().CurrentStateKey(), "OnSleepingState");
    EXPECT_EQ(sleeping.GetObject().Position(), Vec3(3, 0, 4)) << "its trigger moves onto the sleeper";
    // Far past the timer of 1 s. While someone sleeps, waiting longer brings no new permission.
    RunFor(100);
    EXPECT_FALSE(sleeping.RequestSleepPermission()) << "one sleeper at a time";
}

// The player carries its mower, whose collider is the player's too but must not wake the sleeper twice as fast.
TEST_F(CustomerSleepingSystemTest, ThePlayerWakesTheSleeperByStayingBesideItForTheWakingTimeInAll) {
    CustomerSleepingSystem& sleeping =
        CreateWithTimer(1, [](RemoteConfig& configs) { configs.customerWakingUpTime = 3; });
    Object& player = ContentWorld::Find("Player");
    const Object& circles = ContentWorld::Find("ProgressCircleHandler");
    RunFor(1.1f);
    ASSERT_TRUE(sleeping.RequestSleepPermission());
    TableCustomer& guest = SpawnGuest("customers/customer_2", Vec3(3, 0, 4));
    ASSERT_TRUE(sleeping.ActivateSleeper(guest));

    // Counts the active children of the handler; inactive ones are not shown and do not count.
    const auto dialsShown = [&] {
        return std::ranges::count_if(circles.Children(), [](const Object* dial) { return dial->IsActive(); });
    };
    // Half a metre from the sleeper, inside the trigger's radius of 1.5.
    player.SetPosition({3.5f, 0, 4});
    // Counted once, this is 2 s of the 3 needed. If the mower's collider counted too, it would be
    // 4 s and the sleeper would already be awake at the check below.
    RunFor(2);
    EXPECT_EQ(dialsShown(), 1) << "a dial shows the waking";
    player.SetPosition({12, 0, 0});
    RunFor(1);
    EXPECT_TRUE(sleeping.ActiveSleeperPresent()) << "two seconds of three";
    EXPECT_NEAR(sleeping.WakingUpLeftTime(), 1, 0.1f) << "stepping away keeps what was done";
    player.SetPosition({3.5f, 0, 4});
    // About 1 s was left, so this wakes the sleeper with a little to spare.
    RunFor(1.2f);
    EXPECT_FALSE(sleeping.ActiveSleeperPresent());
    EXPECT_EQ(dialsShown(), 0) << "the dial goes back to its pool";
    RunFor(1.1f);
    EXPECT_TRUE(sleeping.RequestSleepPermission()) << "the next timer ran from the wake-up";
}

TEST_F(CustomerSleepingSystemTest, AGuestWhoNeverSleepsIsRefusedAndTheTimerStartsAgain) {
    CustomerSleepingSystem& sleeping = CreateWithTimer(2);
    RunFor(2.1f);
    ASSERT_TRUE(sleeping.RequestSleepPermission());
    NeverSleeps& vip = SpawnGuest<NeverSleeps>("never_sleeps", Vec3(1, 0, 1));
    EXPECT_FALSE(sleeping.ActivateSleeper(vip));
    EXPECT_FALSE(sleeping.ActiveSleeperPresent());
    EXPECT_NE(vip.GetStateMachine().CurrentStateKey(), "OnSleepingState");
    // The refusal has used up the permission, so a new one needs the whole 2 s again.
    RunFor(2.1f);
    EXPECT_TRUE(sleeping.RequestSleepPermission()) << "drawing a VIP must not end sleeping for the rest of the visit";
}

} // namespace
