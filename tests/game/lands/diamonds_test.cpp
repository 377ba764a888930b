#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/saves.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/zone_records.h"
#include "framework/idle/stacks/swallowing_stacks.h"
#include "game/lands/progression/diamond.h"
#include "game/lands/progression/diamond_manager.h"
#include "game/lands/progression/diamond_teleport_handler.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "tests/game/start_buildings.h"
#include "tests/support/carry_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::CarryFixture;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

// The run's diamond manager with the game's progress panel and its links between the lands, the lands' record as it
// is seeded, a carrier with a stack for diamonds, and one locked building, a shed, that remote configuration lists.
class Diamonds : public testing::Test {
protected:
    Diamonds()
        : carry(CarryFixture::Setup{.extraObjects = R"(,
            { "name": "Progression", "components": {
                "DiamondManager": { "diamondTemplate": "test_diamond",
                                    "diamondTeleportHandler": "Progression/DiamondProgress:DiamondTeleportHandler" },
                "MapProgressionRecorder": {
                    "progressedMaps": [{ "progressedMap": "MelvraLand", "isMapOpened": true },
                                       { "progressedMap": "PlommiLand" }, { "progressedMap": "CrundaLand" }],
                    "boughtMaps": [{ "progressedMap": "MelvraLand", "isMapOpened": true },
                                   { "progressedMap": "PlommiLand" }, { "progressedMap": "CrundaLand" }] } },
              "children": [{ "name": "DiamondProgress", "template": "ui/hud/diamond_progress" }] },
            { "name": "Shed", "position": [20, 0, 0], "components": {
                "DefaultOpener": {},
                "Building": { "buildingItem": "test_shed", "isAvailable": true, "dropZone": "Shed/Zone",
                              "buildingObjects": [{ "openObjects": [] }] } },
              "children": [{ "name": "Zone", "components": { "BoxCollider": { "isTrigger": true }, "DropZone": {} } }] },
            { "name": "Barn", "position": [-20, 0, 0], "components": {
                "DefaultOpener": {},
                "Building": { "buildingItem": "test_barn", "dropZone": "Barn/Zone", "buildingObjects": [{ "openObjects": [] }] } },
              "children": [{ "name": "Zone", "components": { "BoxCollider": { "isTrigger": true }, "DropZone": {} } }] })",
                                    .prepare = [](ContentWorld& run) {
                                        run.UseGameContent();
                                        run.Write("MoreIdleReferences.json", R"({ "type": "MoreIdleReferences",
                                            "buildings": ["test_shed", "test_barn"] })");
                                        run.Write("test_diamond.json", R"({ "name": "Diamond", "components": {
                                "Diamond": { "currency": "currencies/diamond", "model": "Face/Spin", "modelCollider": "~" },
                                "SphereCollider": { "isTrigger": true, "radius": 0.7, "enabled": false } },
                                "children": [{ "name": "Face", "children": [{ "name": "Spin", "components": {
                                    "ModelRenderer": { "model": "models/items/diamond" } } }] }] })");
                                        run.Write("test_shed.json", R"({ "type": "BuildingItem", "id": "test_shed",
                                "cost": { "currency": "currencies/money", "amount": 10 } })");
                                        run.Write("test_barn.json", R"({ "type": "BuildingItem", "id": "test_barn",
                                "isUnlocked": true, "cost": { "currency": "currencies/money", "amount": 10 } })");
                                    }}) {
        IdleInventory::Instance()->Init();
        RemoteConfigData::Configs().diamondConfigs.buildings = {"test_shed", "test_barn"};
        diamonds = DiamondManager::Instance().Get();
        teleport = diamonds->diamondTeleportHandler.Get();
        record = &ContentWorld::Find("Progression").Require<MapProgressionRecorder>();
        record->LoadProgress();
        teleport->mapChangeActivator.mapProgressionRecorder = record;
        shed = &ContentWorld::Find("Shed").Require<VornikStudio::Building>();
        barn = &ContentWorld::Find("Barn").Require<VornikStudio::Building>();
        Testing::StartBuildings({shed, barn});
    }

    // Brings the run up as the preland container does for an install that is already a diamond player.
    void StartRun(GameScenes land = GameScenes::MelvraLand) {
        Saves::Save(DiamondManager::kDiamondPlayerKey, true);
        ASSERT_TRUE(diamonds->Initialize(false));
        StartLand(land);
    }
    void StartLand(GameScenes land) {
        diamonds->OnLandStarted(
            {.land = land, .buildings = {shed, barn}, .playerStack = &Stack(), .routineHost = shed});
    }

    DiamondStack& Stack() const { return static_cast<DiamondStack&>(carry.Stack(StackPlaces::Diamond)); }
    static std::vector<Diamond*> LooseDiamonds() { return Engine::FindAll<Diamond>(); }
    static int DiamondTotal() { return IdleInventory::GetCurrencyAmountBy(*GameSettings::Current().diamondCurrency); }
    static void EarnDiamonds(int amount) {
        IdleInventory::EarnCurrency(amount, *GameSettings::Current().diamondCurrency);
    }
    using Marks = std::map<std::string, bool>;
    static Marks StoredMarks() { return Saves::Load<Marks>(DiamondSaveContainer::kSaveKey); }
    static int SavedPromise() {
        return Shared<ExtraDataHandler>().LoadExtraData<int>(PotentialDiamondSystem::kSaveKey).value_or(0);
    }
    static void SaveZone(std::string_view zoneId, MoneyDropZoneData data) {
        Shared<ExtraDataHandler>().SaveExtraData(zoneId, data);
    }
    void Wait(float seconds) { carry.run.Step(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
    const DiamondMap& FirstLink() const { return teleport->mapChangeActivator.diamondMaps.at(0); }

    CarryFixture carry;
    DiamondManager* diamonds = nullptr;
    DiamondTeleportHandler* teleport = nullptr;
    MapProgressionRecorder* record = nullptr;
    VornikStudio::Building* shed = nullptr;
    VornikStudio::Building* barn = nullptr; // Open from the start, and listed too.
};

// The variant is written once per install: the star flag wins, then the diamond flag; an undecided install is a star
// player only on its first session with the level system switched on.
TEST_F(Diamonds, TheVariantIsDecidedOnceAndOnlyAFirstSessionWithLevelsOnMakesAStarPlayer) {
    const struct {
        bool starFlag, diamondFlag, isFirstSession, isLevelSystemOn;
        bool isDiamondPlayer;
    } cases[] = {
        {false, false, true, true, false},  // a fresh install, levels on
        {false, false, true, false, true},  // a fresh install served levels off
        {false, false, false, true, true},  // opened before any flag existed
        {true, false, false, false, false}, // decided before; the switch no longer matters
        {false, true, true, true, true},    {true, true, true, true, false}, // both stored: the star flag wins
    };
    for (const auto& c : cases) {
        Saves::DeleteKey(DiamondManager::kStarPlayerKey);
        Saves::DeleteKey(DiamondManager::kDiamondPlayerKey);
        if (c.starFlag)
            Saves::Save(DiamondManager::kStarPlayerKey, true);
        if (c.diamondFlag)
            Saves::Save(DiamondManager::kDiamondPlayerKey, true);
        RemoteConfigData::Configs().levelSystemConfigs.isActive = c.isLevelSystemOn;
        const std::string where = fmt::format("stored star {} diamond {}, first session {}, levels {}", c.starFlag,
                                              c.diamondFlag, c.isFirstSession, c.isLevelSystemOn);
        EXPECT_EQ(DiamondManager::IsDiamondPlayer(c.isFirstSession), c.isDiamondPlayer) << where;
        // The answer stands in the next run, whatever remote configuration says by then.
        RemoteConfigData::Configs().levelSystemConfigs.isActive = !c.isLevelSystemOn;
        EXPECT_EQ(DiamondManager::IsDiamondPlayer(true), c.isDiamondPlayer) << where << ", next run";
    }
}

TEST_F(Diamonds, AListedBuildingOpenedDuringPlayDropsOneDiamondOnceAndIsMarkedAtOnce) {
    StartRun();
    shed->onUnlocked(*shed);
    EXPECT_EQ(LooseDiamonds().size(), 1u);
    EXPECT_EQ(SavedPromise(), 1) << "the diamond on its way is promised in the save";
    EXPECT_TRUE(StoredMarks().at("test_shed"));

    shed->onUnlocked(*shed);
    StartLand(GameScenes::MelvraLand);
    EXPECT_EQ(LooseDiamonds().size(), 1u) << "nothing more, in this run or at the next land start";
    EXPECT_EQ(DiamondTotal(), 0) << "it is credited only when it is picked up";
    EXPECT_TRUE(carry.run.TakeErrors().empty());
}

// The mark is written at once, the opening of the building only with the next save: after a kill between the two the
// building is locked again, and opening it once more must still give its diamond.
TEST_F(Diamonds, ABuildingMarkedButStillLockedGivesItsDiamondWhenItOpens) {
    Saves::Save(DiamondSaveContainer::kSaveKey, Marks{{"test_shed", true}});
    StartRun();
    shed->onUnlocked(*shed);
    EXPECT_EQ(LooseDiamonds().size(), 1u);
}

// A building already open but never marked pays its diamond at once outside the first land, and only is marked there.
TEST_F(Diamonds, AnUnmarkedBuildingOpenAtLandStartIsCreditedOnceOutsideTheFirstLand) {
    ASSERT_TRUE(barn->IsUnlocked());
    StartRun(GameScenes::PlommiLand);
    EXPECT_EQ(DiamondTotal(), 1);
    EXPECT_TRUE(LooseDiamonds().empty()) << "credited without a pickup";
    StartLand(GameScenes::PlommiLand);
    EXPECT_EQ(DiamondTotal(), 1) << "once";
}

TEST_F(Diamonds, AnUnmarkedBuildingOpenAtLandStartIsOnlyMarkedInTheFirstLand) {
    StartRun(GameScenes::MelvraLand);
    StartLand(GameScenes::PlommiLand);
    EXPECT_EQ(DiamondTotal(), 0);
    EXPECT_TRUE(StoredMarks().at("test_barn"));
}

// A stored id that is no longer listed is kept, as not dropped, and written back so.
TEST_F(Diamonds, AStoredBuildingNoLongerListedIsKeptAsNotDropped) {
    Saves::Save(DiamondSaveContainer::kSaveKey, Marks{{"old_barn", true}, {"test_shed", true}});
    StartRun();
    EXPECT_EQ(StoredMarks(), (Marks{{"old_barn", false}, {"test_barn", true}, {"test_shed", true}}));
    EXPECT_FALSE(diamonds->SaveContainer().IsBuildingDroppedDiamond("old_barn"));
    EXPECT_TRUE(diamonds->SaveContainer().IsBuildingDroppedDiamond("not_listed")) << "an absent id has nothing to give";
}

// Only a diamond uncounts a diamond; what is still owed is credited when the game starts next.
TEST_F(Diamonds, APromisedDiamondIsSettledOnlyByADiamondAndTheRestIsCreditedAtTheNextStart) {
    StartRun();
    diamonds->SpawnDiamond(ContentWorld::Find("Shed"));
    diamonds->SpawnDiamond(ContentWorld::Find("Shed"));
    Stack().onDiamondCollected(IProgressToken::Kind::Star);
    EXPECT_EQ(SavedPromise(), 2) << "a star picked up by a diamond player";
    Stack().onDiamondCollected(IProgressToken::Kind::Diamond);
    EXPECT_EQ(SavedPromise(), 1);

    StartLand(GameScenes::PlommiLand);
    EXPECT_EQ(DiamondTotal(), 0) << "not at a land start";
    ASSERT_TRUE(diamonds->Initialize(false));
    EXPECT_EQ(DiamondTotal(), 1);
    EXPECT_EQ(SavedPromise(), 0);
}

TEST_F(Diamonds, TheProgressPanelCountsHeldAndPrepaidDiamondsAgainstTheNextGate) {
    StartRun();
    FirstLink().targetZoneData->zoneCost = 20;
    SaveZone("plommiland_gate", {.isAvailable = true, .paidAmount = 5});
    EarnDiamonds(10);
    Wait(6);
    EarnDiamonds(3);
    EXPECT_EQ(ContentWorld::Find("Progression/DiamondProgress/Panel/Bar/Label").Require<Label>().Text(),
              "18/20 <size=130%><sprite=0>");
    Image& fill = ContentWorld::Find("Progression/DiamondProgress/Panel/Bar/Fill").Require<Image>();
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.1f + 0.9f * 0.75f) << "from what was held before";
    Wait(2);
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.1f + 0.9f * 0.9f);
    EXPECT_FALSE(teleport->IsTeleporting());

    // Spending shows nothing; the panel is gone once it has been shown.
    Wait(5);
    diamonds->SpendDiamond(2);
    Wait(1);
    EXPECT_FALSE(ContentWorld::Find("Progression/DiamondProgress/Panel").IsActive());
}

// The teleport needs the current land's zone bought; once under way, later triggers are ignored, so that the player
// is not carried on a land too far.
TEST_F(Diamonds, ReachingTheCostTeleportsOnceToTheNextLandAndOnlyFromABoughtZone) {
    StartRun();
    FirstLink().targetZoneData->zoneCost = 5;
    SaveZone("melvraland_entry", {.isAvailable = true, .isBought = false});
    EarnDiamonds(5);
    Wait(1);
    EXPECT_FALSE(teleport->IsTeleporting()) << "the current land's zone is not bought";

    SaveZone("melvraland_entry", {.isAvailable = true, .isBought = true});
    EarnDiamonds(1);
    Wait(0.6f);
    EXPECT_TRUE(teleport->IsTeleporting());
    EarnDiamonds(1);
    EXPECT_FALSE(teleport->BeginSceneChange(*shed)) << "one teleport at a time";
    Wait(5);
    EXPECT_TRUE(record->IsMapOpened(GameScenes::PlommiLand));
    EXPECT_FALSE(record->IsMapOpened(GameScenes::CrundaLand));
    EXPECT_EQ(DiamondTotal(), 7) << "the teleport spends nothing";
}

// A star player's gains show nothing, but the map progression zone of the star variant teleports the same way.
TEST_F(Diamonds, AStarPlayerSeesNoPanelYetCanBeTeleportedOnRequest) {
    Saves::Save(DiamondManager::kStarPlayerKey, true);
    ASSERT_FALSE(diamonds->Initialize(false));
    StartLand(GameScenes::MelvraLand);
    EarnDiamonds(50);
    Wait(1);
    EXPECT_FALSE(ContentWorld::Find("Progression/DiamondProgress/Panel").IsActive());
    EXPECT_FALSE(teleport->IsTeleporting());

    ASSERT_TRUE(diamonds->BeginTeleport());
    Wait(5);
    EXPECT_TRUE(record->IsMapOpened(GameScenes::PlommiLand));
}

TEST_F(Diamonds, WithoutALinkFromTheFurthestLandTheCostFallsBackAndNothingTriggers) {
    StartRun();
    record->MarkMapAsOpened(GameScenes::CrundaLand);
    const MapChangeActivator& links = teleport->mapChangeActivator;
    EXPECT_EQ(links.GetDiamondMap(), nullptr);
    EXPECT_EQ(links.GetZoneCost(), MapChangeActivator::kFallbackCost);
    EXPECT_EQ(links.GetPaidAmountOfNextMap(), 0);
    EXPECT_FALSE(links.IsZoneChangeActivated(1000));
}

} // namespace
