/*
 * Loads a small land of zones that depend on one another and checks what appears and disappears as
 * the gate opens. Open builds the scene and fills the fixture's pointers, so each test calls it
 * first. The gate's AvailabilitySetter leads to Next, and both the hint and the land gate name
 * Next as their target. One unlocked gate therefore moves all of them.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/world/indicators/indicator_system.h"
#include "game/world/zones/locked_pop_up_zone.h"
#include "game/world/zones/money_drop_zone.h"
#include "game/world/zones/zone_reports.h"
#include "tests/framework/idle/zone_visitor.h"
#include "tests/game/idle_references.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Testing::ZoneVisitor;

constexpr int kFramesPerSecond = 60;

// A gate of price 10 that opens the next zone, a hint standing where that zone will be, and a zone that is free.
class ZoneHintTest : public testing::Test {
protected:
    // beforeStart runs after the scene is loaded but before its first step, so it can change saved
    // state that the zones start from. The fixture's zone pointers are still null at that point,
    // and the callback has to find its objects by name.
    void Open(const std::function<void()>& beforeStart = {}) {
        run.UseGameContent();
        run.Write("IdleReferences.json",
                  Testing::IdleReferences({}, R"("zones": ["t#gate", "t#next", "t#hint", "t#free", "t#land_gate"])"));
        run.Write("t.json", R"({ "assets": {
            "gate": { "type": "ZoneData", "zoneID": "t_gate", "zoneCost": 10 },
            "next": { "type": "ZoneData", "zoneID": "t_next", "zoneCost": 20 },
            "hint": { "type": "ZoneData", "zoneID": "t_hint" },
            "free": { "type": "ZoneData", "zoneID": "t_free", "zoneCost": 0 },
            "land_gate": { "type": "ZoneData", "zoneID": "t_land_gate" } } })");
        // Hint and Next share the position (10, 0, 0), so a player standing on the hint is also
        // where Next will appear. Next and LandGate are not marked available here.
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "IndicatorSystem", "template": "ui/indicators/indicator_system" },
            { "name": "Gate", "template": "zones/money", "position": [0, 0, 0], "components": {
                "MoneyDropZone": { "zoneData": "t#gate", "isAvailable": true },
                "AvailabilitySetter": { "zoneRemoteContainers": [{ "zone": "Next:MoneyDropZone",
                    "isActivatedOnDiamondSystem": true, "isActivatedOnStarSystem": true }] } } },
            { "name": "Next", "template": "zones/money", "position": [10, 0, 0],
              "components": { "MoneyDropZone": { "zoneData": "t#next" } } },
            { "name": "Hint", "template": "zones/zone_locked", "position": [10, 0, 0], "components": {
                "ZoneLockedPopUpZone": { "zoneData": "t#hint", "isAvailable": true, "targetZone": "Next:MoneyDropZone",
                                         "popUpText": "Open the gate first" } } },
            { "name": "Free", "template": "zones/money", "position": [-10, 0, 0],
              "components": { "MoneyDropZone": { "zoneData": "t#free", "isAvailable": true } } },
            { "name": "LandGate", "position": [0, 0, 10], "components": { "BoxCollider": { "isTrigger": true },
                "CrundaLockedZone": { "zoneData": "t#land_gate", "targetZone": "Next:MoneyDropZone",
                                      "placeHolderFences": "Fences", "doorTransform": "Door" } } },
            { "name": "Fences", "position": [0, 0, 12] },
            { "name": "Door", "position": [0, 0, 12], "active": false }
        ])");
        IdleInventory::Instance()->Init();
        if (beforeStart)
            beforeStart();
        run.Step();
        gate = &ContentWorld::Find("Gate").Require<MoneyDropZone>();
        next = &ContentWorld::Find("Next").Require<MoneyDropZone>();
        hint = &ContentWorld::Find("Hint").Require<ZoneLockedPopUpZone>();
        // Counts visits from here on, after the first step.
        Shared<ZoneReports>().onLockedZoneVisited.Subscribe(hint, [this] { ++visits; });
    }

    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }

    ContentWorld run;
    // Open does not create the visitor; a test that needs one does so itself.
    ZoneVisitor* player = nullptr;
    MoneyDropZone* gate = nullptr;
    MoneyDropZone* next = nullptr;
    ZoneLockedPopUpZone* hint = nullptr;
    int visits = 0;
};

TEST_F(ZoneHintTest, AHintSaysWhatToOpenWhileThePlayerStandsOnItAndGoesWhenItsTargetAppears) {
    Open();
    player = &ZoneVisitor::Create();
    StorageInputIndicator& bubble = *hint->Indicator();
    EXPECT_EQ(bubble.GetIndicatorType(), IndicatorType::BiggerLockInfoLine);
    EXPECT_TRUE(hint->GetObject().IsActive());
    EXPECT_FALSE(next->GetObject().IsActive());

    // Two rounds show that a bubble which has closed and faded out opens again and that the visit
    // is reported afresh. IsOpen tells whether the bubble is wanted, while the object's active
    // flag tells whether it is still there to be seen.
    for (int visit = 1; visit <= 2; ++visit) {
        player->MoveTo(Vec3(10, 0, 0));
        Seconds(1.3f);
        EXPECT_TRUE(bubble.IsOpen());
        EXPECT_TRUE(bubble.GetObject().IsActive());
        EXPECT_EQ(visits, visit) << "each visit is reported";
        player->MoveTo(ZoneVisitor::kAway);
        Seconds(0.5f);
        EXPECT_FALSE(bubble.IsOpen());
        EXPECT_FALSE(bubble.GetObject().IsActive()) << "hidden once it has faded out";
    }

    // The player is left standing on the hint, so the bubble is open when its target appears and
    // cannot have closed by the player walking off.
    player->MoveTo(Vec3(10, 0, 0));
    Seconds(1.3f);
    // Unlocked directly, so no money is needed.
    gate->UnlockZone();
    Seconds(1);
    EXPECT_TRUE(next->GetObject().IsActive());
    EXPECT_FALSE(hint->GetObject().IsActive()) << "the hint shrinks away under the player";
    EXPECT_FALSE(bubble.GetObject().IsActive()) << "and takes its bubble with it";
}

TEST_F(ZoneHintTest, ATextFromTheRemoteConfigurationReplacesTheScenes) {
    Open();
    // The entry is keyed by the zoneID "t_hint", not by the asset name "t#hint". The hint is
    // initialized a second time to pick it up.
    RemoteConfigData::Configs().lockedZoneTexts["t_hint"] = "Pay the gate";
    hint->Initialize();
    // Cleared before the checks: the hint must hold the text itself, and the entry does not linger
    // in the shared configuration.
    RemoteConfigData::Configs().lockedZoneTexts.clear();
    EXPECT_EQ(hint->Text(), "Pay the gate");
    // Opening the bubble by hand carries the text on to the label, where the second check reads
    // it.
    hint->Indicator()->Activate(hint->GetObject());
    EXPECT_EQ(ContentWorld::Find("IndicatorSystem/BiggerLockInfoLineIndicator/Bubble/Text").Require<Label>().Text(),
              "Pay the gate");
}

// A game that ended after the gate was saved bought, but before what it opens was marked.
TEST_F(ZoneHintTest, AnOwnerBoughtInAnEarlierVisitOpensWhatFollowsIt) {
    Open([] {
        // Only the gate has a saved record, so Next can become available only through the gate.
        // The scene is already loaded when the record is written, which is why the gate is told to
        // load it.
        Shared<ExtraDataHandler>().SaveExtraData("t_gate", MoneyDropZoneData{.isAvailable = true, .isBought = true});
        ContentWorld::Find("Gate").Require<MoneyDropZone>().LoadExtraData();
    });
    Seconds(1);
    EXPECT_TRUE(next->IsAvailable());
    EXPECT_TRUE(next->GetObject().IsActive());
    EXPECT_FALSE(hint->GetObject().IsActive());
}

TEST_F(ZoneHintTest, TheLandGatesDoorRisesInPlaceOfItsFencesWhenItsHintIsShown) {
    Open();
    Object& door = ContentWorld::Find("Door");
    Object& fences = ContentWorld::Find("Fences");
    CrundaLockedZone& landGate = ContentWorld::Find("LandGate").Require<CrundaLockedZone>();
    EXPECT_FALSE(landGate.GetObject().IsActive());
    EXPECT_FALSE(door.IsActive());

    // Becoming available starts the rise. The checks at 0.2 s catch the door below ground, and
    // those at 0.7 s find it back at its place in the scene with the fences gone.
    landGate.MakeAvailable(false, false);
    Seconds(0.2f);
    EXPECT_TRUE(door.IsActive());
    EXPECT_LT(door.Position().y, 0) << "it rises from below";
    Seconds(0.5f);
    EXPECT_TRUE(landGate.GetObject().IsActive());
    EXPECT_EQ(door.Position(), Vec3(0, 0, 12));
    EXPECT_FALSE(fences.IsActive());
    // Only the door moves; the zone itself must end where the scene put it.
    EXPECT_EQ(landGate.GetObject().Position(), Vec3(0, 0, 10));

    // The land gate's target is Next, which the gate opens.
    gate->UnlockZone();
    Seconds(1);
    EXPECT_FALSE(landGate.GetObject().IsActive()) << "it goes once the zone it stands for is there";
}

// With a cost of 0 there is no paid share to work out, since 0 / 0 has no value, and the bar has
// to read as complete without any payment.
TEST_F(ZoneHintTest, AZoneThatCostsNothingShowsFull) {
    Open();
    Seconds(0.5f);
    const Image& fill = ContentWorld::Find("Free/Canvas/Fill").Require<Image>();
    EXPECT_FLOAT_EQ(fill.fillAmount, 1);
}

} // namespace
