/*
 * Checks that a grass field for sale picks its look and its grass kind from a saved record, and
 * that a picked look survives a save and a reload. The fixture loads one building and the tufts of
 * its bed, and Wire runs the building's start-up calls around an optional record. The tests then
 * compare the building's grass kind with the colours on the tufts, since the two can differ.
 */
#include "game/world/farm/grass_building.h"

#include "engine/rendering/grass_tufts.h"
#include "engine/scene/object.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/workers/fields/grass_field.h"
#include "tests/game/idle_references.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// A field for sale with three looks: yellow, green and rainbow, each with tips of its own colour.
class GrassBuildingTest : public testing::Test {
protected:
    GrassBuildingTest() {
        run.UseGameContent();
        run.Write("IdleReferences.json", Testing::IdleReferences({}, R"("buildings": ["test_field"])"));
        // The id ties the setup together: the references list it, the scene's building names it,
        // and Wire stores the record under it. Change one and the others must follow.
        run.Write("test_field.json", R"({ "type": "BuildingItem", "id": "test_field", "isAvailable": true,
            "cost": { "currency": "currencies/money", "amount": 10 } })");
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Field", "template": "buildings/grass_field",
              "components": { "GrassBuilding": { "buildingItem": "test_field", "grassModelHandler": {
                  "modelContainers": [
                      { "tipColor": "yellow", "grassTextureTypes": "Yellow" },
                      { "tipColor": "lime", "grassTextureTypes": "Green" },
                      { "tipColor": "pink", "rainbow": true, "grassTextureTypes": "Rainbow" }
                  ] } } } }
        ])");
        IdleInventory::Instance()->Init();
        building = &ContentWorld::Find("Field").Require<GrassBuilding>();
        tufts = &ContentWorld::Find("Field/Objects/Bed").Require<GrassTufts>();
        // Taken before any test wires the building, so it is the bed's own colour. A tip that
        // differs from it later means a look was applied, which works while no container uses this
        // same colour.
        defaultTip = tufts->tipColor;
    }

    // Wires the building as a land does, with `saved` as the record a previous run left.
    void Wire(std::optional<GrassModelSaveData> saved) {
        // The record has to be stored before LoadExtraData, which reads it. Passing nullopt stores
        // nothing but also clears nothing, so a record from an earlier call or from SaveExtraData
        // is still found.
        building->SetReferences();
        building->LoadData();
        if (saved)
            Shared<ExtraDataHandler>().SaveExtraData("test_field", *saved);
        building->LoadExtraData();
        building->Initialize();
    }

    GrassTextureTypes Kind() const { return building->grassModelHandler.CurrentGrassTextureType(); }

    ContentWorld run;
    GrassBuilding* building = nullptr;
    GrassTufts* tufts = nullptr;
    Color defaultTip;
};

TEST_F(GrassBuildingTest, TheSavedRecordDecidesTheLookAndTheGrassKind) {
    struct Case {
        std::optional<GrassModelSaveData> saved;
        GrassTextureTypes kind;
        bool isLookApplied; // Otherwise the field's own colours stay.
    };
    // The index counts modelContainers from 0, so 2 is the rainbow look. With {1, false} the kind
    // turns Green while the colours stay, and 7 is past the three looks, so the first one, Yellow,
    // is used and applied.
    const std::vector<Case> cases{
        {std::nullopt, GrassTextureTypes::Yellow, false}, // First, while nothing is stored.
        {GrassModelSaveData{2, true}, GrassTextureTypes::Rainbow, true},
        {GrassModelSaveData{1, false}, GrassTextureTypes::Green, false},
        {GrassModelSaveData{7, true}, GrassTextureTypes::Yellow, true}, // A look no longer offered.
    };
    for (const Case& test : cases) {
        // The cases share one bed, so the colours are put back by hand. Otherwise the pink rainbow
        // of the second case would still show in the third, which expects no look applied.
        tufts->tipColor = defaultTip;
        tufts->rainbow = false;
        Wire(test.saved);
        SCOPED_TRACE(test.saved ? test.saved->selectedGrassModelIndex : -1);
        EXPECT_EQ(Kind(), test.kind);
        EXPECT_EQ(tufts->tipColor != defaultTip, test.isLookApplied);
        EXPECT_EQ(tufts->rainbow, test.kind == GrassTextureTypes::Rainbow && test.isLookApplied);
    }
}

TEST_F(GrassBuildingTest, BuyingWithNoCardPopUpWearsTheFirstLookAndAPickedLookLasts) {
    Wire(std::nullopt);
    building->OpenBuilding(CostType::Currency);
    EXPECT_NE(tufts->tipColor, defaultTip);
    EXPECT_EQ(Kind(), GrassTextureTypes::Yellow);
    EXPECT_TRUE(building->grassModelHandler.selectedModelSave.isCowModelSelected);

    // Index 2 is the third container, pink with rainbow on. SaveExtraData then stores the pick,
    // which the later Wire relies on because it brings no record of its own.
    building->grassModelHandler.ApplyCosmeticModel(2);
    building->SaveExtraData();
    EXPECT_EQ(Kind(), GrassTextureTypes::Rainbow);
    EXPECT_TRUE(tufts->rainbow);

    // The next run: read back, nothing offered again.
    Wire(std::nullopt);
    EXPECT_EQ(Kind(), GrassTextureTypes::Rainbow);
}

} // namespace
