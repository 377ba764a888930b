/*
 * Opens a forecourt gate by paying at one of two zones, with diamonds or with a key, and checks
 * the price steps, the purse, the lock and the barrier over simulated time. The player mode
 * decides which zone is active, so it is set before anything loads. Payment and opening are
 * separate moments: a zone counts as unlocked first, and the barrier goes a little later, which is
 * why the tests look at both. The fixture reaches the currencies through the shared IdleInventory,
 * which must be set up before the forecourt is activated.
 */
#include "framework/idle/economy/idle_inventory.h"
#include "game/world/zones/episode_lock.h"
#include "game/world/zones/land_gate_zones.h"
#include "game/world/zones/progression_mode.h"
#include "tests/framework/idle/zone_visitor.h"
#include "tests/game/idle_references.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Testing::ZoneVisitor;

constexpr int kFramesPerSecond = 60;
// The same places as the zones have in the scene below; move both together, or the player would
// stand beside the zone.
constexpr Vec3 kDiamondZone{0, 0, -3};
constexpr Vec3 kKeyZone{4, 0, -3};

// A land's gate with both of its zones, as a forecourt holds them: a diamond zone of 50 and a key zone of 1.
class LandGateTest : public testing::Test {
protected:
    // `keyRecord` is added to the key zone's record.
    void Open(bool isStarPlayer, std::string_view keyRecord = {}) {
        // Shared state that outlives a test, so every Open sets it anew.
        Shared<ProgressionMode>().isStarSystemActive = isStarPlayer;
        run.UseGameContent();
        // The zones are listed as file and asset: "t#gate" is the asset "gate" in t.json, written
        // next.
        run.Write("IdleReferences.json", Testing::IdleReferences({}, R"("zones": ["t#gate", "t#key"])"));
        // The text of keyRecord lands straight after the zone's cost, so it must be empty or begin
        // with a comma.
        run.Write("t.json", fmt::format(R"({{ "assets": {{
            "gate": {{ "type": "ZoneData", "zoneID": "t_gate", "zoneCost": 50 }},
            "key": {{ "type": "ZoneData", "zoneID": "t_key", "zoneCost": 1{} }} }} }})",
                                        keyRecord));
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Forecourt", "active": false, "children": [
                { "name": "Gate", "template": "props/forecourt_gate" },
                { "name": "DiamondZone", "template": "zones/diamond_gate", "position": [0, 0, -3], "components": {
                    "EpisodeLockZone": { "zoneData": "t#gate", "episodeLock": "Forecourt/Gate:EpisodeLock" } } },
                { "name": "KeyZone", "template": "zones/key_gate", "position": [4, 0, -3], "components": {
                    "KeyDropZone": { "zoneData": "t#key", "episodeLock": "Forecourt/Gate:EpisodeLock" } } }] }
        ])");
        // The gate starts once the inventory is up, as a land does.
        IdleInventory::Instance()->Init();
        ContentWorld::Find("Forecourt").SetActive(true);
        // Lets the activated forecourt start before its parts are looked up and tested.
        run.Step();
        lock = &ContentWorld::Find("Forecourt/Gate").Require<EpisodeLock>();
        diamondZone = &ContentWorld::Find("Forecourt/DiamondZone").Require<EpisodeLockZone>();
        keyZone = &ContentWorld::Find("Forecourt/KeyZone").Require<KeyDropZone>();
        player = &ZoneVisitor::Create();
    }

    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    // Takes a pointer to a member, so a test names a currency by its field in IdleReferences and
    // one helper serves them all.
    static int Held(Ref<Currency> IdleReferences::*currency) {
        return IdleInventory::GetCurrencyAmountBy(*(IdleInventory::References().*currency));
    }
    static void Give(Ref<Currency> IdleReferences::*currency, int amount) {
        IdleInventory::EarnCurrency(amount, *(IdleInventory::References().*currency));
    }
    bool IsBarred() const { return ContentWorld::Find("Forecourt/Gate/Barrier").IsActive(); }

    ContentWorld run;
    EpisodeLock* lock = nullptr;
    EpisodeLockZone* diamondZone = nullptr;
    KeyDropZone* keyZone = nullptr;
    ZoneVisitor* player = nullptr;
};

TEST(ItemDropZone, PaysATwentiethOfThePriceAStepButNoMoreThanRemainsOrIsHeld) {
    struct Case {
        int amount, paid, held, step;
    };
    // A twentieth of 50 is 2.5 and gives a step of 3; of 15 it is 0.75 and gives 1, so a fraction
    // counts as a whole unit. With 48 of 50 paid only 2 remain, and with 1 held the step is 1. A
    // price of 400 gives exactly 20.
    for (const Case& c : {Case{50, 0, 30, 3}, Case{50, 48, 30, 2}, Case{50, 0, 1, 1}, Case{1, 0, 1, 1},
                          Case{1, 0, 5, 1}, Case{15, 0, 15, 1}, Case{400, 0, 400, 20}}) {
        const Cost cost{.amount = c.amount, .paidAmount = c.paid};
        EXPECT_EQ(ItemDropZone::StepSize(cost, c.held), c.step) << c.amount << " " << c.paid << " " << c.held;
    }
}

TEST_F(LandGateTest, ADiamondPlayerPaysWhatIsHeldAndFinishesTheGateOnALaterVisit) {
    Open(false);
    EXPECT_FALSE(keyZone->GetObject().IsActive()) << "a diamond player has no key zone";
    EXPECT_TRUE(lock->IsLockActive());
    EXPECT_TRUE(IsBarred());

    Give(&IdleReferences::diamondCurrency, 30);
    player->MoveTo(kDiamondZone);
    Seconds(4);
    // Thirty is ten steps of 3, and 20 of the price are still open.
    EXPECT_EQ(diamondZone->GetCost().paidAmount, 30) << "steps of 3 until the purse is empty";
    EXPECT_EQ(Held(&IdleReferences::diamondCurrency), 0);
    EXPECT_FALSE(diamondZone->IsUnlocked());
    EXPECT_TRUE(IsBarred());

    // Leaving and coming back makes this a second visit, on which the 30 already paid must still
    // count.
    player->MoveTo(ZoneVisitor::kAway);
    Seconds(0.5f);
    Give(&IdleReferences::diamondCurrency, 25);
    player->MoveTo(kDiamondZone);
    Seconds(4);
    EXPECT_TRUE(diamondZone->IsUnlocked());
    // The open 20 are paid from 25, with a last step of 2 after six steps of 3, so 5 are left.
    EXPECT_EQ(Held(&IdleReferences::diamondCurrency), 5) << "no more than the gate's price";
    // The lock opens some time after the zone is paid, so the gate is checked after a further
    // wait.
    Seconds(1.5f);
    EXPECT_FALSE(lock->IsLockActive());
    EXPECT_FALSE(IsBarred());
    EXPECT_FALSE(diamondZone->GetObject().IsActive()) << "the paid zone goes";
    // The second argument is the answer for a key with nothing stored. Passing true means that
    // false can come only from a saved value.
    EXPECT_FALSE(Saves::Load(lock->StoredKey(), true)) << "the lock is stored open";
}

TEST_F(LandGateTest, AStarPlayersKeyOpensTheGateOnceTheSignHasFaded) {
    Open(true);
    EXPECT_FALSE(diamondZone->GetObject().IsActive()) << "a star player has no diamond zone";
    Give(&IdleReferences::keyCurrency, 1);
    player->MoveTo(kKeyZone);
    // Long enough to hand over the key but not for the padlock to fade, so the state in between
    // can be seen.
    Seconds(1.3f);
    EXPECT_TRUE(keyZone->IsUnlocked());
    EXPECT_EQ(Held(&IdleReferences::keyCurrency), 0);
    EXPECT_TRUE(ContentWorld::Find("Forecourt/Gate/OpenLampWest").IsActive()) << "the lamps turn at once";
    EXPECT_TRUE(IsBarred()) << "the way is free only once the padlock has faded";
    Seconds(1);
    EXPECT_FALSE(IsBarred());
    EXPECT_FALSE(ContentWorld::Find("Forecourt/Gate/Padlock").IsActive());
}

TEST_F(LandGateTest, WithoutAKeyTheGateStaysShut) {
    Open(true);
    // The player stays for 3 seconds, well over the 1.3 in which a key is taken, so the shut gate
    // is not just a matter of waiting longer.
    player->MoveTo(kKeyZone);
    Seconds(3);
    EXPECT_FALSE(keyZone->IsUnlocked());
    EXPECT_TRUE(IsBarred());
    EXPECT_TRUE(lock->IsLockActive());
}

TEST_F(LandGateTest, AGateBoughtOnAnEarlierVisitStandsOpenAtOnce) {
    // The zone's record says it is bought, so no key is given and the player is not sent to the
    // zone.
    Open(true, R"(, "zonePersistData": { "isBought": true, "isAvailable": true })");
    // Twelve frames, much less than the fade after a purchase takes: the gate must be open without
    // playing it.
    Seconds(0.2f);
    EXPECT_FALSE(IsBarred());
    EXPECT_FALSE(lock->IsLockActive());
    EXPECT_TRUE(lock->forceClose);
    EXPECT_FALSE(keyZone->GetObject().IsActive());
}

} // namespace
