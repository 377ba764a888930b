/*
 * Builds small worlds from JSON written by each test, hires a worker through its zone and checks
 * that it takes over the spot of a counter, an ice-cream cart or a cashier stand. Item files come
 * before the scene that names them, then the inventory and building are started, and only then is
 * the hire zone switched on. UnlockZone sends the worker off. Its walking component is gone once
 * it stands at the spot, so a null Get is how the tests tell that it has arrived. The spot then
 * works for the AI, or cookies turn into ice cream.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/workers/stand_workers.h"
#include "game/world/stands/crunda_selling_stand.h"
#include "game/world/stands/selling_stand.h"
#include "tests/game/idle_references.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// Turns seconds into the frame counts run.Step takes, so 10 * kFramesPerSecond is 600 frames.
constexpr int kFramesPerSecond = 60;

// The counter open on the floor, and its cashier waiting behind a hire zone in front of it.
class StandWorkersTest : public testing::Test {
protected:
    // Leaves the scene one frame after the zone wakes. isZoneBought false means the cashier still
    // has to be hired, true means an earlier game already paid for it.
    void Open(bool isZoneBought) {
        run.UseGameContent();
        // The ids listed here are the ones the scene below uses: "counter" for the stand's
        // buildingItem and the same zoneData path for the hire zone.
        run.Write("IdleReferences.json",
                  Testing::IdleReferences({"currencies/chocolate"},
                                          R"("buildings": ["counter"], "zones": ["workers/hire_zones#cashier"])"));
        run.Write("counter.json", R"({ "type": "BuildingItem", "id": "counter", "isAvailable": true, "isUnlocked": true,
            "produceDuration": 1 })");
        // The text goes through fmt, so {{ and }} come out as single braces and the one bare {}
        // takes isZoneBought, printed as true or false, which is valid JSON.
        run.Load(fmt::format(R"([
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {{ "name": "Ground", "components": {{ "NavFloor": {{ "size": [30, 30] }} }} }},
            {{ "name": "Counter", "template": "buildings/chocolate_counter", "position": [0, 0, 5], "rotation": [0, 180, 0],
              "components": {{ "SellingStand": {{ "buildingItem": "counter" }} }} }},
            {{ "name": "Hire", "template": "zones/hire", "active": false, "position": [4, 0, -3],
              "components": {{ "WorkerHireMeGenericDropZone": {{ "isAvailable": true,
                  "zoneData": "workers/hire_zones#cashier", "spawnPosition": [8, 0, -3],
                  "moneyDropZoneData": {{ "isBought": {} }} }} }},
              "children": [{{ "name": "Cashier", "template": "workers/cashier", "position": [0, 0, 1.6],
                             "components": {{ "SellingStandWorker": {{ "targetSellingStand": "Counter" }} }} }}] }}
        ])",
                             isZoneBought));
        // The hire zone is still inactive here, so it first wakes with the inventory initialised
        // and the counter started.
        IdleInventory::Instance()->Init();
        stand = &ContentWorld::Find("Counter").Require<SellingStand>();
        Testing::StartBuildings({stand});
        ContentWorld::Find("Hire").SetActive(true);
        run.Step();
    }

    // Just in front of the spot behind the counter, turned as the spot is.
    static Vec3 StandPoint() { return OnStandWorker::StandPoint(ContentWorld::Find("Counter/Objects/Spot")); }
    // Searches by bare name at each call, so it does not depend on the cashier staying a child of
    // Hire.
    static Object& Cashier() { return ContentWorld::Find("Cashier"); }

    ContentWorld run;
    // Points into the world held by run and stays null until Open has loaded it.
    SellingStand* stand = nullptr;
};

TEST_F(StandWorkersTest, AHiredCashierWalksBehindTheCounterAndServesFromItsSpot) {
    Open(false);
    // Taken while the component still exists. The component is gone after arrival, so this
    // reference must not be used from then on; the count is kept in a local instead.
    Event<IOnStandPlace&>& arrived = ContentWorld::Find("Hire/Cashier").Require<SellingStandWorker>().OnWorkerArrived;
    int arrivals = 0;
    arrived.Subscribe(&ContentWorld::Find("Hire/Cashier").Require<SellingStandWorker>(), [&] { ++arrivals; });
    // Unlocks the zone directly, with no player and no money dropped.
    ContentWorld::Find("Hire").Require<WorkerHireMeGenericDropZone>().UnlockZone();
    // Thirty frames are too few to reach the spot, which shows that the cashier walks there and is
    // not simply placed.
    run.Step(kFramesPerSecond / 2);
    EXPECT_NE(Cashier().Get<SellingStandWorker>(), nullptr) << "still walking";

    run.Step(10 * kFramesPerSecond);
    // Exactly one: arriving is reported once, not on each frame it stands there.
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Cashier().Get<SellingStandWorker>(), nullptr) << "its behaviour is done once it stands there";
    EXPECT_LT(glm::distance(Cashier().Position(), StandPoint()), 1e-3f);
    // With its agent off, navigation no longer moves it from the spot.
    EXPECT_FALSE(Cashier().Require<NavAgent>().IsEnabled());
    // Passed by reference and written by the request. It starts as Player so that AI at the end
    // must have come from the stand.
    CharacterType type = CharacterType::Player;
    EXPECT_FALSE(stand->OnStandPlace()->RequestWorkerAction(type, AnimationActionType::SellingStand))
        << "a circle first";
    // The same request is refused on arrival and granted 120 frames later.
    run.Step(2 * kFramesPerSecond);
    EXPECT_TRUE(stand->OnStandPlace()->RequestWorkerAction(type, AnimationActionType::SellingStand));
    EXPECT_EQ(type, CharacterType::AI) << "the spot is the cashier's now";
    EXPECT_TRUE(run.TakeErrors().empty());
}

// Nothing unlocks the zone here and no time is given for a walk: the checks run right after the
// single step in Open.
TEST_F(StandWorkersTest, ACashierHiredInAnEarlierGameStandsAtTheCounterFromTheStart) {
    Open(true);
    EXPECT_EQ(Cashier().Get<SellingStandWorker>(), nullptr);
    EXPECT_LT(glm::distance(Cashier().Position(), StandPoint()), 1e-3f);
    // Open switched the zone on, so finding it off shows that a zone already bought puts itself
    // away.
    EXPECT_FALSE(ContentWorld::Find("Hire").IsActive());
    EXPECT_TRUE(run.TakeErrors().empty());
}

// An ice-cream cart open on the floor with two cookies on its pile, and its operator waiting behind a hire zone.
TEST(ConverterOperatorTest, AHiredOperatorTakesTheCartsSpotAndItsCookiesBecomeIceCreamWithNobodyElseThere) {
    // A world of its own, since this scene shares neither the counter nor the zone of the fixture
    // above.
    ContentWorld run;
    run.UseGameContent();
    run.Write(
        "IdleReferences.json",
        Testing::IdleReferences({"currencies/crunda", "currencies/crunda_icecream"},
                                R"("buildings": ["cart"], "zones": ["workers/crunda_hire_zones#icecream_operator"])"));
    run.Write("cart.json", R"({ "type": "BuildingItem", "id": "cart", "isAvailable": true, "isUnlocked": true })");
    // A plain string this time, with no fmt and so no doubled braces. The two "copies" of Cookie
    // are found below as Cookie1 and Cookie2.
    run.Load(R"([
        { "name": "IdleInventory", "template": "managers/idle_inventory" },
        { "name": "ProgressCircleHandler", "template": "ui/progress/progress_circle_handler" },
        { "name": "Ground", "components": { "NavFloor": { "size": [30, 30] } } },
        { "name": "Cart", "template": "buildings/icecream_converter", "components": { "Building": { "buildingItem": "cart" } } },
        { "name": "Hire", "template": "zones/hire", "active": false, "position": [4, 0, -5],
          "components": { "WorkerHireMeGenericDropZone": { "isAvailable": true,
              "zoneData": "workers/crunda_hire_zones#icecream_operator", "spawnPosition": [8, 0, -5] } },
          "children": [{ "name": "Operator", "template": "workers/icecream_operator", "position": [0, 0, 1.6],
                         "components": { "IcecreamStandingWorker": { "targetSellingStand": "Cart/Objects" } } }] },
        { "name": "Cookie", "template": "items/crunda", "copies": [[-6, 0, 6], [-5, 0, 6]] }
    ])");
    IdleInventory::Instance()->Init();
    Testing::StartBuildings({&ContentWorld::Find("Cart").Require<Building>()});
    ContentWorld::Find("Hire").SetActive(true);
    run.Step();
    // The cookies go straight into the cart's storage, so no player has to carry them and stand at
    // the cart.
    Storage& cookies = ContentWorld::Find("Cart/Objects/Cookies").Require<Storage>();
    for (const char* cookie : {"Cookie1", "Cookie2"})
        cookies.AddItem(ContentWorld::Find(cookie).Require<ResourceItem>());
    // A control run: three seconds unmanned leave both cookies, so their later loss is the
    // operator's doing.
    run.Step(3 * kFramesPerSecond);
    EXPECT_EQ(cookies.ItemCount(), 2) << "nobody stands at the cart";

    ContentWorld::Find("Hire").Require<WorkerHireMeGenericDropZone>().UnlockZone();
    // Long enough for the walk and for both cookies to be converted.
    run.Step(15 * kFramesPerSecond);
    EXPECT_EQ(ContentWorld::Find("Operator").Get<IcecreamStandingWorker>(), nullptr) << "it stands at the spot";
    EXPECT_EQ(cookies.ItemCount(), 0);
    // One ice cream for each cookie: two went in, two came out.
    EXPECT_EQ(ContentWorld::Find("Cart/Objects/Icecreams").Require<Storage>().ItemCount(), 2);
    EXPECT_TRUE(run.TakeErrors().empty());
}

// The grove's cashier stand open on the floor, and its cashier waiting behind a hire zone off its side: hired, it goes
// round the stand to the spot behind it, and from then on the spot is worked by it rather than by the player.
TEST(GroveCashierTest, AHiredCashierWalksRoundToTheStandsSpotAndWorksIt) {
    ContentWorld run;
    run.UseGameContent();
    run.Write("IdleReferences.json",
              Testing::IdleReferences({}, R"("buildings": ["stand"], "zones": ["workers/crunda_hire_zones#cashier"])"));
    run.Write("stand.json", R"({ "type": "BuildingItem", "id": "stand", "isAvailable": true, "isUnlocked": true,
        "produceDuration": 1 })");
    run.Load(R"([
        { "name": "IdleInventory", "template": "managers/idle_inventory" },
        { "name": "ProgressCircleHandler", "template": "ui/progress/progress_circle_handler" },
        { "name": "Ground", "components": { "NavFloor": { "size": [30, 30] } } },
        { "name": "Stand", "template": "buildings/crunda_cashier", "components": { "CrundaSellingStand": { "buildingItem": "stand" } } },
        { "name": "Hire", "template": "zones/hire", "active": false, "position": [3.6, 0, 2],
          "components": { "WorkerHireMeGenericDropZone": { "isAvailable": true,
              "zoneData": "workers/crunda_hire_zones#cashier", "spawnPosition": [6, 0, 4] } },
          "children": [{ "name": "Cashier", "template": "workers/crunda_cashier", "position": [0, 0, 1.6],
                         "components": { "CrundaStandingWorker": { "targetSellingStand": "Stand" } } }] }
    ])");
    IdleInventory::Instance()->Init();
    // Held by reference for the whole test, as both requests below go to this stand.
    auto& stand = ContentWorld::Find("Stand").Require<CrundaSellingStand>();
    Testing::StartBuildings({&stand});
    ContentWorld::Find("Hire").SetActive(true);
    // Five seconds with the zone awake but locked, to show that the cashier does not set off
    // unhired.
    run.Step(5 * kFramesPerSecond);
    // Looked up while it is still under Hire and kept. Only its CrundaStandingWorker goes away on
    // arrival, so the object can be read afterwards.
    Object& cashier = ContentWorld::Find("Hire/Cashier");
    // Stops the test here if it fails, because the null check after hiring would then prove
    // nothing.
    ASSERT_NE(cashier.Get<CrundaStandingWorker>(), nullptr) << "waiting beside its zone";

    ContentWorld::Find("Hire").Require<WorkerHireMeGenericDropZone>().UnlockZone();
    run.Step(10 * kFramesPerSecond);
    EXPECT_EQ(cashier.Get<CrundaStandingWorker>(), nullptr) << "its behaviour is done once it stands there";
    EXPECT_LT(glm::distance(cashier.Position(), OnStandWorker::StandPoint(ContentWorld::Find("Stand/Objects/Spot"))),
              1e-3f);
    // Starts as Player, so that AI below shows the stand wrote it.
    CharacterType type = CharacterType::Player;
    EXPECT_FALSE(stand.OnStandPlace()->RequestWorkerAction(type, AnimationActionType::SellingStand))
        << "a circle first";
    run.Step(2 * kFramesPerSecond);
    EXPECT_TRUE(stand.OnStandPlace()->RequestWorkerAction(type, AnimationActionType::SellingStand));
    EXPECT_EQ(type, CharacterType::AI) << "the spot is the cashier's now";
    EXPECT_TRUE(run.TakeErrors().empty());
}

} // namespace
