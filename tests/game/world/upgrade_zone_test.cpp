/*
 * Builds a stand and a shelf from JSON written into a test content world, then lets a simulated
 * visitor pay bills into an upgrade zone. The fixture's constructor does the whole start in order:
 * content, inventory, buildings, zone. The tests then drive it through PayBills and read back
 * money, price label, fill bar and levels. Money earned through IdleInventory is the only source
 * of payment, so each test earns before it pays.
 */
#include "game/world/zones/upgrade_zone.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/world/zones/zone_reports.h"
#include "tests/framework/idle/zone_visitor.h"
#include "tests/game/idle_references.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Testing::ZoneVisitor;

constexpr int kFramesPerSecond = 60;

// A stand whose speed line has a level of 200 and a last level of 40. Its upgrade zone also raises a shelf's line.
class UpgradeZoneTest : public testing::Test {
protected:
    UpgradeZoneTest() {
        run.UseGameContent();
        // The references name the same assets as t.json below: "t#stand" is the entry "stand" of
        // that file.
        run.Write("IdleReferences.json",
                  Testing::IdleReferences({}, R"("buildings": ["t#stand", "t#shelf"], "zones": ["t#up"])"));
        run.Write("t.json", R"({ "assets": {
            "up": { "type": "ZoneData", "zoneID": "t_up" },
            "stand": { "type": "BuildingItem", "id": "t_stand", "isAvailable": true, "isUnlocked": true,
                "cost": { "currency": "currencies/money", "amount": 10 }, "produceDuration": 3,
                "upgrades": { "ProduceDuration": { "list": [
                    { "cost": { "currency": "currencies/money", "amount": 200 }, "value": 2 },
                    { "cost": { "currency": "currencies/money", "amount": 40 }, "value": 1 } ] } } },
            "shelf": { "type": "BuildingItem", "id": "t_shelf", "isAvailable": true, "isUnlocked": true,
                "cost": { "currency": "currencies/money", "amount": 10 }, "tileSpeed": 1,
                "upgrades": { "TileSpeed": { "list": [
                    { "cost": { "currency": "currencies/money", "amount": 5 }, "value": 2 },
                    { "cost": { "currency": "currencies/money", "amount": 5 }, "value": 3 },
                    { "cost": { "currency": "currencies/money", "amount": 5 }, "value": 4 } ] } } } } })");
        // The zone argument is pasted straight after the buildingObjects array, so it must be
        // empty or begin with a comma. The doubled braces come out of fmt as single ones.
        const auto building = [](std::string_view name, std::string_view item, std::string_view zone) {
            return fmt::format(
                R"({{ "name": "{0}", "position": [0, 0, -20], "components": {{ "DefaultOpener": {{}}, "Building": {{
                "buildingItem": "t#{1}", "dropZone": "{0}/Zone", "buildingObjects": [{{ "openObjects": [] }}] {2} }} }},
              "children": [{{ "name": "Zone", "components": {{ "BoxCollider": {{ "isTrigger": true }}, "DropZone": {{}} }} }}] }})",
                name, item, zone);
        };
        // This text goes through fmt too, so its JSON braces are doubled; the two bare pairs take
        // the stand and the shelf. Braces inside the inserted text are not read again.
        run.Load(fmt::format(R"([
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {}, {},
            {{ "name": "Up", "template": "zones/floor", "position": [10, 0, 0], "components": {{ "UpgradeZoneWithExtras": {{
                "zoneData": "t#up", "isAvailable": true, "canvasHolder": "Up/Canvas",
                "zoneUI": {{ "costText": "Up/Canvas/Price/Cost", "fillBarImage": "Up/Canvas/Fill" }},
                "extraUpgradeTypes": [{{ "buildingItem": "t#shelf", "buildingUpgradeType": "TileSpeed" }}] }} }} }}
        ])",
                             building("Stand", "stand", R"(, "upgradeZone": "Up:UpgradeZoneWithExtras")"),
                             building("Shelf", "shelf", "")));
        IdleInventory::Instance()->Init();
        stand = &ContentWorld::Find("Stand").Require<Building>();
        shelf = &ContentWorld::Find("Shelf").Require<Building>();
        Testing::StartBuildings({stand, shelf});
        zone = &ContentWorld::Find("Up").Require<UpgradeZoneWithExtras>();
        // The zone gets its owner before the step and before Initialize. The stand is the owner;
        // the shelf comes only from extraUpgradeTypes.
        zone->SetReferences(*stand);
        run.Step();
        zone->Initialize();
        // Subscribed last, so that only upgrades made by a test are counted.
        Shared<ZoneReports>().onBuildingUpgraded.Subscribe(zone, [this] { ++reports; });
        player = &ZoneVisitor::Create();
    }

    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    // Stands on the zone until `bills` have flown, then walks off.
    void PayBills(int bills) {
        // billsThrown counts over the visitor's whole life, so `bills` is a running total:
        // PayBills(7) and then PayBills(20) throws 13 more. A failed assertion leaves this helper
        // only, not the test that called it.
        player->MoveTo(zone->GetObject().Position());
        for (int frame = 0; player->billsThrown < bills; ++frame) {
            ASSERT_LT(frame, 60 * kFramesPerSecond) << "the zone stopped taking money";
            run.Step();
        }
        player->MoveTo(ZoneVisitor::kAway);
        Seconds(0.5f);
    }
    // The building must have an upgrade line of this type, since the result is dereferenced
    // unchecked.
    int Level(const Building& building, BuildingUpgradeType type) const {
        return building.PersistData().GetUpgradeBy(type)->level;
    }
    std::string CostText() const { return ContentWorld::Find("Up/Canvas/Price/Cost").Require<Label>().Text(); }

    ContentWorld run;
    Building* stand = nullptr;
    Building* shelf = nullptr;
    UpgradeZoneWithExtras* zone = nullptr;
    ZoneVisitor* player = nullptr;
    int reports = 0;
};

TEST_F(UpgradeZoneTest, ALevelIsPaidInTwentiethsAndWhatIsPaidStaysWhenThePlayerWalksOff) {
    IdleInventory::EarnMoney(1000);
    EXPECT_EQ(CostText(), "200");
    // A twentieth of 200 is 10, so seven bills take 70, leave 130 on the label and fill 70 / 200 =
    // 0.35 of the bar.
    PayBills(7);
    EXPECT_EQ(IdleInventory::TotalMoney(), 1000 - 70) << "steps of 10";
    EXPECT_EQ(CostText(), "130");
    EXPECT_NEAR(ContentWorld::Find("Up/Canvas/Fill").Require<Image>().fillAmount, 0.35f, 0.01f);
    EXPECT_EQ(Level(*stand, BuildingUpgradeType::ProduceDuration), 0);

    // Thirteen further bills pay the remaining 130. The label then shows the price of the next
    // level, 40.
    PayBills(20);
    EXPECT_EQ(Level(*stand, BuildingUpgradeType::ProduceDuration), 1);
    EXPECT_EQ(Level(*shelf, BuildingUpgradeType::TileSpeed), 1) << "the extra line rises with it";
    EXPECT_EQ(reports, 1) << "only the owner's line is reported";
    EXPECT_EQ(CostText(), "40");
}

TEST_F(UpgradeZoneTest, TheLastLevelShowsMaxUntilTheZoneHasShrunkAway) {
    // The Ref turns false once the zone is destroyed, which the fixture's raw pointer would not
    // show.
    const Ref<UpgradeZoneWithExtras> kept = zone;
    // Exactly 200 + 40. Ending at 0 also shows that the shelf's levels, priced 5 each, are not
    // charged.
    IdleInventory::EarnMoney(240);
    PayBills(20);
    // Twenty more bills of 40 / 20 = 2 each.
    PayBills(40);
    EXPECT_EQ(IdleInventory::TotalMoney(), 0);
    EXPECT_EQ(Level(*stand, BuildingUpgradeType::ProduceDuration), 2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(CostText(), "MAX");
    // PayBills has already let 0.5 s pass after the last bill, which is still inside the shrink;
    // 0.3 s more makes 0.8 s.
    Seconds(0.3f);
    EXPECT_FALSE(kept) << "gone after its 0.6 s shrink";
}

} // namespace
