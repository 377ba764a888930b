/*
 * Runs buildings through sale, opening and production in a small world with real content files.
 * The fixture writes JSON into a temporary folder, and Open loads it over the game's settings,
 * fills the purse and wires a building to its drop zone. Tests then move a visitor on and off the
 * zone, let frames pass, and read the building's record, the purse and the zone. The last test
 * checks separately how a building's event borrows the view for a camera show.
 */
#include "framework/idle/buildings/building.h"

#include "app/types/types.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/rendering/virtual_camera.h"
#include "framework/core/managers/game_manager.h"
#include "framework/idle/buildings/building_feedbacks.h"
#include "framework/idle/buildings/openers.h"
#include "framework/idle/buildings/producer.h"
#include "framework/idle/economy/idle_inventory.h"
#include "platform/files.h"
#include "platform/save_store.h"
#include "tests/framework/idle/zone_visitor.h"
#include "tests/support/content_world.h"
#include "tests/support/field_setter.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace VornikStudio;
using Testing::ZoneVisitor;

// Turns durations in seconds into the frame counts that Step takes.
constexpr int kFramesPerSecond = 60;

// A building with one group of objects, for sale on the zone at the origin.
template <class TBuilding>
class Grouped : public TBuilding {
public:
    // The assignment replaces the whole list with one group. It is written with this-> because the
    // member belongs to a base that depends on the template argument, where a bare name would not
    // be found.
    void Group(Object& objects) { this->_buildingObjects = {{.openObjects = {&objects}}}; }
};

using Shed = Grouped<Building>;
using Mill = Grouped<Producer>;

class BuildingTest : public testing::Test {
protected:
    BuildingTest() {
        // The visitor has to stand on a zone for 1 second before it is ready, so the times in the
        // tests below include that second.
        Write("GameSettings.json", R"({ "type": "GameSettings", "characterZoneWaitDuration": 1 })");
        Write("currencies/money.json", R"({ "type": "Currency", "id": "money" })");
        // All four currency roles point to the money file, so the fixture needs no further
        // currency to satisfy the references.
        Write("IdleReferences.json", R"({ "type": "IdleReferences", "moneyCurrency": "currencies/money",
            "ticketCurrency": "currencies/money", "diamondCurrency": "currencies/money", "keyCurrency": "currencies/money",
            "currencies": ["currencies/money"], "buildings": ["buildings#shed"] })");
        // The inner call runs first and its result goes to the save store, which puts saved data
        // below the temporary folder.
        run.host.Provide<Platform::SaveStore>(run.host.Provide<Platform::DataFolder>(folder.Path() / "data"));
        App::RegisterTypes(run.types);
        // These two types are defined in this file, so the app's own registration cannot include
        // them.
        run.types.Add<Shed>();
        run.types.Add<Mill>();
    }

    void Write(const std::string& file, std::string_view text) {
        // A stream does not create folders, so the parent, such as currencies, has to exist first.
        std::filesystem::create_directories((folder.Path() / file).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // anything reads it. An existing file is overwritten.
        std::ofstream(folder.Path() / file) << text;
    }

    // Builds the shed at `price` and wires it as a land would, with `money` in the purse. `itemFields` add to the
    // shed's item, and `furnish` gives the building what it needs before it is wired.
    template <class TBuilding = Shed>
    TBuilding& Open(int price, int money, bool isUnlocked = false, std::string_view itemFields = "",
                    const std::function<void(TBuilding&)>& furnish = {}) {
        // Doubled braces are literal ones for fmt. The item fields are spliced in right after the
        // cost object, so a non-empty value has to begin with a comma.
        Write("buildings.json", fmt::format(R"({{ "assets": {{ "shed": {{ "type": "BuildingItem", "id": "shed",
            "isAvailable": true, "isUnlocked": {}, "cost": {{ "currency": "currencies/money", "amount": {} }} {} }} }} }})",
                                            isUnlocked, price, itemFields));
        // The game's settings, under the few files of this shed.
        Shared<Content>().Open(run.types, {std::filesystem::path(MELVRA_SOURCE_FOLDER) / "content", folder.Path()});
        Object::Create("Inventory").Add<IdleInventory>().Init();
        IdleInventory::EarnMoney(money);

        Object& object = Object::Create("Shed");
        object.Add<DefaultOpener>();
        TBuilding& building = object.Add<TBuilding>();
        // Kept as a plain Building, so the tests and Price() work the same for whichever type was
        // opened.
        shed = &building;
        Object& zoneObject = Object::Create("Zone", &object);
        zoneObject.Add<BoxCollider>().SetTrigger(true);
        zone = &zoneObject.Add<DropZone>();
        objects = &Object::Create("Objects", &object);
        // Hidden from the start, so finding the objects active later shows that the building
        // opened them.
        objects->SetActive(false);
        building.Group(*objects);
        Testing::SetFields(building,
                           {{"buildingItem", &LoadAsset<BuildingItem>("buildings#shed")}, {"dropZone", zone}});
        if (furnish)
            furnish(building);

        // The wiring comes after all fields are set and after furnish has run. The step behind it
        // gives the building one frame before a test looks at it.
        building.SetReferences();
        building.LoadData();
        building.Initialize();
        run.Step();
        return building;
    }

    // The cast drops any part of a frame: 0.1 seconds make 6 steps.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    // Refers to the live record, so every call sees the amount paid so far. Valid only once Open
    // has set the shed.
    const Cost& Price() const { return shed->PersistData().cost; }

    // Members are built from top to bottom and destroyed in reverse, so the folder outlives the
    // world that uses it, and the visitor is created when the world already exists.
    Testing::TempFolder folder;
    Testing::TestWorld run;
    ZoneVisitor& player = ZoneVisitor::Create();
    // Null until Open fills in these three pointers.
    Building* shed = nullptr;
    DropZone* zone = nullptr;
    Object* objects = nullptr;
};

// A price and the number of bills the visitor should throw to pay it.
struct Payment {
    int price;
    int steps;
};

class PaymentTest : public BuildingTest, public testing::WithParamInterface<Payment> {};

TEST_P(PaymentTest, APriceIsPaidInTwentiethsAndTheBuildingOpens) {
    const auto [price, steps] = GetParam();
    Open(price, 1000);
    player.MoveTo(Vec3(0));
    // One second of waiting, then ample time for all the steps.
    Seconds(4);

    EXPECT_EQ(player.billsThrown, steps);
    EXPECT_EQ(IdleInventory::TotalMoney(), 1000 - price);
    EXPECT_TRUE(shed->IsUnlocked());
    EXPECT_TRUE(objects->IsActiveSelf());
    EXPECT_EQ(shed->CurrentState(), Building::State::Idle);
    EXPECT_FALSE(zone->GetObject().IsActiveSelf()) << "the zone scales away once the building is bought";
}

// A step is a twentieth of the price as a whole number of at least 1. A price of 100 takes 20
// steps of 5; for 30 the 1.5 becomes 2, which makes 15 steps; for 7 it is 1, which makes 7.
INSTANTIATE_TEST_SUITE_P(Prices, PaymentTest, testing::Values(Payment{100, 20}, Payment{30, 15}, Payment{7, 7}));

TEST_F(BuildingTest, AnEmptyPurseStopsThePaymentAndTheNextVisitGoesOnFromThere) {
    Open(100, 3);
    player.MoveTo(Vec3(0));
    Seconds(2);
    // A full step would be 5, but the purse holds 3, so one bill carries those 3 and the payment
    // stops.
    EXPECT_EQ(player.billsThrown, 1);
    EXPECT_EQ(Price().paidAmount, 3);
    EXPECT_FALSE(shed->IsUnlocked());

    IdleInventory::EarnMoney(200);
    // The visitor has to leave and come back, because new money alone is not what resumes the
    // payment here; a new visit is.
    player.MoveTo(ZoneVisitor::kAway);
    Seconds(0.1f);
    player.MoveTo(Vec3(0));
    Seconds(4);
    EXPECT_TRUE(shed->IsUnlocked());
    // The first 3 still count, so the second visit costs 97 of the 200.
    EXPECT_EQ(IdleInventory::TotalMoney(), 103);
}

TEST_F(BuildingTest, LeavingKeepsWhatWasPaid) {
    Open(100, 1000);
    player.MoveTo(Vec3(0));
    // One second passes before the zone is ready, which leaves about 0.3 seconds of paying: some
    // steps, but not all 20.
    Seconds(1.3f);
    player.MoveTo(ZoneVisitor::kAway);
    Seconds(1);
    const int paid = Price().paidAmount;
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, 100);
    EXPECT_EQ(IdleInventory::TotalMoney(), 1000 - paid);
    // Steps are 5 each at this price, so the record holds whole steps.
    EXPECT_EQ(paid % 5, 0);
}

TEST_F(BuildingTest, APriceThatIsAlreadyMetOpensAtTheNextVisitForNothing) {
    Open(100, 50);
    // Sets up a record whose price is fully paid while the building is still locked. The visit
    // must open it without another step.
    shed->PersistData().cost.paidAmount = 100;
    player.MoveTo(Vec3(0));
    Seconds(2);
    EXPECT_TRUE(shed->IsUnlocked());
    EXPECT_EQ(player.billsThrown, 0);
    EXPECT_EQ(IdleInventory::TotalMoney(), 50);
}

TEST_F(BuildingTest, ASecondReadyZoneDoesNotStartASecondPayment) {
    Open(100, 1000);
    player.MoveTo(Vec3(0));
    // Just past the waiting second, so the payment is already running when the zone reports ready
    // twice more. A second payment would show as extra bills or a purse below 900.
    Seconds(1.1f);
    shed->DropZoneHandle(*zone);
    shed->DropZoneHandle(*zone);
    Seconds(3);
    EXPECT_EQ(player.billsThrown, 20);
    EXPECT_EQ(IdleInventory::TotalMoney(), 900);
}

TEST_F(BuildingTest, ABoughtBuildingLoadsOpenWithItsZoneHidden) {
    // With an empty purse and no visitor on the zone, the open state can come only from the
    // record.
    Open(100, 0, true);
    EXPECT_EQ(shed->CurrentState(), Building::State::Idle);
    EXPECT_TRUE(objects->IsActiveSelf());
    EXPECT_FALSE(zone->GetObject().IsActiveSelf());
}

// A mill that makes three sheaves every two seconds onto a pile of four.
TEST_F(BuildingTest, AProducerMakesItsBatchesOnlyWhileItsPileHasRoom) {
    Write("currencies/grass.json", R"({ "type": "Currency", "id": "grass" })");
    Write("items/sheaf.json", R"({ "name": "Sheaf", "components": { "ResourceItem": { "currency": "currencies/grass",
        "useCustomItemSize": true, "itemSize": [0.4, 0.2, 0.4] } } })");
    // Filled in by the furnish callback, which Open runs before it returns, so the pointer is
    // valid below.
    OutputStorage* pile = nullptr;
    Mill& mill =
        Open<Mill>(10, 0, true,
                   R"(, "produceDuration": 2, "outputCapacity": 4,
                              "produceItem": { "yieldResource": "items/sheaf", "amount": 3 })",
                   [&pile](Mill& building) {
                       Object& pileObject = Object::Create("Pile", &building.GetObject());
                       pile = &pileObject.Add<OutputStorage>();
                       Testing::SetFields(building, {{"outputStorage", pile}, {"resourcesSpawnPoint", &pileObject}});
                   });
    EXPECT_EQ(pile->Capacity(), 4) << "the pile's room comes from the building's record";

    // Just short of the 2 seconds that a batch takes.
    Seconds(1.9f);
    EXPECT_EQ(pile->ItemCount(), 0);
    Seconds(1);
    EXPECT_EQ(pile->ItemCount(), 3) << "a batch lands one item after another";
    // The second batch finds room for one more sheaf, so of its three items one lands and the pile
    // stops at 4.
    Seconds(3);
    EXPECT_EQ(pile->ItemCount(), 4) << "the second batch ends when the pile is full";
    EXPECT_FALSE(mill.CanProduce());

    // Taking one sheaf leaves 3 and makes room for one, which is enough for production to go on
    // and fill the pile again.
    pile->TakeLastItem();
    Seconds(2.5f);
    EXPECT_EQ(pile->ItemCount(), 4) << "with room again, the paused period goes on";
}

} // namespace

// Content binds the show to an event of the building; a number passed along is the show's length, else its own.
TEST(BuildingFeedbacksTest, AnEventFromContentLendsTheViewToTheBuildingsCamera) {
    for (const auto& [with, showSeconds] : {std::pair{std::string(R"(, "with": 1)"), 1}, {std::string(), 3}}) {
        // A new world for each case, so the camera priorities start from 5 and 0 again.
        Testing::ContentWorld run;
        run.Load(R"([
            { "name": "GameManager", "components": { "GameManager": {} } },
            { "name": "LandCamera", "components": { "VirtualCamera": { "priority": 5 } } },
            { "name": "ShowCamera", "components": { "VirtualCamera": { "priority": 0 } } },
            { "name": "Barn", "position": [0, 0, -20], "components": {
                "BuildingFeedbacks": { "availableCam": "ShowCamera" },
                "Zone": { "onZoneReady": [{ "target": ".", "call": "ShowArrowAndCamTransition")" +
                 with + R"( }] } } }
        ])");
        auto& land = *run.Find("LandCamera").Get<VirtualCamera>();
        auto& show = *run.Find("ShowCamera").Get<VirtualCamera>();
        // Raises the event directly, so no visitor or waiting time is involved.
        run.Find("Barn").Get<Zone>()->onZoneReady();
        EXPECT_EQ(show.priority, GameManager::kShowPriority);
        EXPECT_EQ(land.priority, 0);
        // The barn lies 20 units down the negative z axis from the camera at the origin, so facing
        // it means a forward z of -1.
        EXPECT_NEAR(show.GetObject().Forward().z, -1, 1e-4) << "turned to the barn";

        // Checks five frames before the end of the show and then five after it: frames 55 and 65
        // for one second, 175 and 185 for three.
        run.Step(showSeconds * kFramesPerSecond - 5);
        EXPECT_EQ(show.priority, GameManager::kShowPriority) << "a show of " << showSeconds << " s";
        run.Step(10);
        // The land camera comes back with the show priority, not with the 5 it began with.
        EXPECT_EQ(land.priority, GameManager::kShowPriority) << "a show of " << showSeconds << " s";
    }
}
