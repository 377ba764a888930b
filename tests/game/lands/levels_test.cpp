#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/lands/progression/land_level_connector.h"
#include "game/lands/progression/level_environment.h"
#include "game/lands/progression/level_progress_pop_up.h"
#include "game/lands/progression/level_progression_handler.h"
#include "game/lands/progression/level_progression_zone.h"
#include "game/world/zones/progression_mode.h"
#include "services/ads/ads_manager.h"
#include "tests/game/idle_references.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

// A land of two levels past the first, under thresholds {1: 0, 2: 10, 3: 25}: level 2's expansion zone (price 20)
// opens a money zone after it and grows a fence that its dressing adds to the first's tree; level 3's is the map
// zone that opens the next land. The level-up window waits in the land's pop-up canvas; there is no camera, so a
// zone's reveal and a dressing's change happen at once.
class LandLevelsInPlay : public testing::Test {
protected:
    void Open(const std::function<void()>& beforeWiring = {}) {
        run.UseGameContent();
        run.Write("IdleReferences.json",
                  Testing::IdleReferences({}, R"("zones": ["t#level_2", "t#level_3", "t#after"])"));
        run.Write("t.json", R"({ "assets": {
            "level_2": { "type": "ZoneData", "zoneID": "t_level_2", "zoneCost": 20 },
            "level_3": { "type": "ZoneData", "zoneID": "t_level_3", "zoneCost": 0 },
            "after": { "type": "ZoneData", "zoneID": "t_after", "zoneCost": 30 } } })");
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Progression", "components": { "LevelProgressionHandler": { "levelStarConnections": [
                { "level": 1, "starCount": 0 }, { "level": 2, "starCount": 10 }, { "level": 3, "starCount": 25 }] } } },
            { "name": "PopUps", "components": { "Canvas": {}, "PopUpCanvas": { "overlayImage": "PopUps/Overlay:Image" } },
              "children": [{ "name": "Overlay", "template": "ui/kit/dim", "active": false },
                           { "name": "LevelUp", "template": "ui/popups/level_pop_up" }] },
            { "name": "Land", "components": {
                "LandLevelConnector": { "levelEnvironmentManager": "Land:LevelEnvironmentManager", "levelProgressions": [
                    { "level": 1, "isUnlocked": true, "levelEnvironment": "Level1" },
                    { "level": 2, "targetProgressionZone": "Level2Zone", "levelEnvironment": "Level2" },
                    { "level": 3, "isLandOpener": true, "targetProgressionZone": "MapZone", "levelEnvironment": "Level2" }] },
                "LevelEnvironmentManager": { "levelEnvironments": [
                    { "level": 1, "levelEnvironment": "Level1" }, { "level": 2, "levelEnvironment": "Level2" }] } } },
            { "name": "Level1", "components": { "LevelEnvironment": { "isActive": true,
                "levelObjects": [{ "transform": "Tree" }] } } },
            { "name": "Level2", "components": { "LevelEnvironment": {
                "levelObjects": [{ "transform": "Tree" }, { "transform": "Fence" }] } } },
            { "name": "Tree" },
            { "name": "Fence", "active": false },
            { "name": "Level2Zone", "template": "zones/level", "position": [5, 0, 0], "components": {
                "LevelProgressionZone": { "zoneData": "t#level_2" },
                "AvailabilitySetter": { "zoneRemoteContainers": [{ "zone": "After:MoneyDropZone",
                    "isActivatedOnStarSystem": true }] } } },
            { "name": "MapZone", "template": "zones/map_level", "position": [-5, 0, 0],
              "components": { "MapProgressionZone": { "zoneData": "t#level_3", "nextLand": "PlommiLand" } } },
            { "name": "After", "template": "zones/money", "position": [10, 0, 0],
              "components": { "MoneyDropZone": { "zoneData": "t#after" } } }
        ])");
        IdleInventory::Instance()->Init();
        Shared<ProgressionMode>().isStarSystemActive = true;
        canvas = PopUpCanvas::Instance().Get();
        canvas->SetReference();
        canvas->Initialize();
        popUp = &ContentWorld::Find("PopUps/LevelUp").Require<LevelProgressPopUp>();
        levels = LevelProgressionHandler::Instance().Get();
        connector = &ContentWorld::Find("Land").Require<LandLevelConnector>();
        zone = &ContentWorld::Find("Level2Zone").Require<LevelProgressionZone>();
        mapZone = &ContentWorld::Find("MapZone").Require<MapProgressionZone>();
        after = &ContentWorld::Find("After").Require<MoneyDropZone>();
        MapProgressionZone::onTeleportRequested().Subscribe(connector, [this] { ++journeys; });
        if (beforeWiring)
            beforeWiring();
        // As the land's wiring does: the saved records first, then the levels; the zones start after.
        for (GenericDropZone* each : std::initializer_list<GenericDropZone*>{zone, mapZone, after})
            each->LoadExtraData();
        levels->Initialize(true);
        connector->Initialize(*levels, true);
        run.Step();
    }

    static void EarnStars(int amount) { IdleInventory::EarnCurrency(amount, *GameSettings::Current().starCurrency); }
    static int Money() { return IdleInventory::TotalMoney(); }
    void PressClose() const { ContentWorld::Find("PopUps/LevelUp/Window/Close").Require<Button>().onClick(); }
    void PressDouble() const { ContentWorld::Find("PopUps/LevelUp/Window/Double").Require<Button>().onClick(); }
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
    static bool Shown(std::string_view name) { return ContentWorld::Find(name).IsActive(); }

    ContentWorld run;
    PopUpCanvas* canvas = nullptr;
    LevelProgressPopUp* popUp = nullptr;
    LevelProgressionHandler* levels = nullptr;
    LandLevelConnector* connector = nullptr;
    LevelProgressionZone* zone = nullptr;
    MapProgressionZone* mapZone = nullptr;
    MoneyDropZone* after = nullptr;
    int journeys = 0;
};

// However often the button is pressed while the window opens and closes, its prize is paid once; the zone is saved
// available at once and appears only once the window has gone.
TEST_F(LandLevelsInPlay, TheLevelUpWindowPaysItsPrizeOnceAndTheZoneAppearsWhenItHasClosed) {
    Open();
    EXPECT_FALSE(zone->GetObject().IsActive());
    EarnStars(10);
    ASSERT_TRUE(popUp->IsOpen());
    EXPECT_EQ(ContentWorld::Find("PopUps/LevelUp/Window/Star/Level").Require<Label>().Text(), "2");
    EXPECT_EQ(ContentWorld::Find("PopUps/LevelUp/Window/Prize/Label").Require<Label>().Text(), "+50");
    EXPECT_TRUE(zone->IsAvailable()) << "saved before any reveal";
    EXPECT_FALSE(zone->GetObject().IsActive());

    PressClose();
    Seconds(0.2f);
    EXPECT_TRUE(popUp->IsOpen()) << "not while it opens";
    Seconds(0.5f);
    for (int press = 0; press < 3; ++press)
        PressClose();
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_EQ(Money(), LandLevelConnector::kDefaultLevelPrize);
    EXPECT_FALSE(zone->GetObject().IsActive()) << "the window is still shrinking";
    Seconds(0.3f);
    PressClose();
    Seconds(0.5f);
    EXPECT_EQ(Money(), LandLevelConnector::kDefaultLevelPrize);
    EXPECT_TRUE(zone->GetObject().IsActive());
    EXPECT_TRUE(run.TakeErrors().empty());
}

// Bought, the zone shrinks away; a second later the dressing grows to the next level's, keeping what both share, and
// then the zone's setter opens what follows it.
TEST_F(LandLevelsInPlay, BuyingTheZoneGrowsTheDressingAndThenOpensWhatFollows) {
    Open();
    EarnStars(10);
    Seconds(0.7f);
    PressClose();
    Seconds(1);
    zone->UnlockZone();
    Seconds(0.5f);
    EXPECT_FALSE(Shown("Fence")) << "not before the zone has gone";
    EXPECT_FALSE(after->GetObject().IsActive());
    Seconds(1.5f);
    EXPECT_FALSE(zone->GetObject().IsActive());
    EXPECT_TRUE(Shown("Fence"));
    EXPECT_TRUE(Shown("Tree"));
    EXPECT_EQ(connector->GetCurrentLevelProgressionData()->level, 2);
    EXPECT_TRUE(connector->GetCurrentLevelProgressionData()->isUnlocked);
    EXPECT_TRUE(after->IsAvailable());
}

// Levels reached elsewhere (in another land, or by stars credited at launch) open their zones when this land starts,
// without a window; a bought zone stays hidden and its dressing is shown at once.
TEST_F(LandLevelsInPlay, AtLandStartALevelReachedElsewhereOpensItsZoneWithoutAWindow) {
    Open([] { EarnStars(12); });
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_TRUE(zone->IsAvailable());
    EXPECT_EQ(levels->Level(), 2);
    EXPECT_TRUE(zone->GetObject().IsActive());
    EXPECT_FALSE(Shown("Fence"));
}

TEST_F(LandLevelsInPlay, ABoughtZoneStaysHiddenAndItsDressingIsShownAtLandStart) {
    Open([] {
        EarnStars(12);
        Shared<ExtraDataHandler>().SaveExtraData("t_level_2", MoneyDropZoneData{.isAvailable = true, .isBought = true});
    });
    EXPECT_FALSE(zone->GetObject().IsActive());
    EXPECT_TRUE(Shown("Fence"));
    EXPECT_TRUE(Shown("Tree"));
}

// The opener's zone costs nothing and asks for the journey the moment it is revealed; a diamond player's land hears
// nothing of levels.
TEST_F(LandLevelsInPlay, TheOpenersZoneCountsAsBoughtWhenRevealedAndAsksForTheJourneyOnce) {
    Open();
    EarnStars(30);
    Seconds(0.7f);
    PressClose();
    Seconds(0.6f);
    EXPECT_EQ(journeys, 1);
    EXPECT_TRUE(mapZone->IsUnlocked());
    EXPECT_FALSE(mapZone->GetObject().IsActive());
    EXPECT_FALSE(zone->IsAvailable()) << "level 2 was passed over in the same credit";
}

// An ad layer that answers each show when the test says, as a player who watches or closes the ad.
class HeldAds : public VornikStudio::AdsManager {
public:
    bool IsInitialized() const override { return true; }
    bool IsRewardedAdsReady() const override { return true; }
    void InitAds() override {}
    void InitRewardedAds() override {}
    void LoadRewarded() override {}
    void DisplayRewardedAd(Completion callback) override {
        ++shows;
        if (IsShowing())
            return callback(false);
        StoreCompletion(std::move(callback));
    }
    void SetGdprConsent(bool) override {}
    void Answer(bool isRewarded) { Complete(isRewarded); }

    int shows = 0;
};

// The double button pays twice the prize for a watched ad and closes the window; an ad closed early pays nothing and
// leaves the window open; either way the prize is paid once, whichever button is pressed and however often.
TEST_F(LandLevelsInPlay, AWatchedAdDoublesThePrizeOnceAndAnUnwatchedOneLeavesItToTake) {
    Open();
    auto& ads = Engine::Object::Create("Ads").Add<HeldAds>();
    ads.dontDestroy = false;
    VornikStudio::AdsManager::Init(ads);
    const int prize = LandLevelConnector::kDefaultLevelPrize;

    EarnStars(10);
    PressDouble();
    EXPECT_EQ(ads.shows, 0) << "not while it opens";
    Seconds(0.7f);
    PressDouble();
    PressDouble();
    EXPECT_EQ(ads.shows, 1) << "one ad at a time";
    ads.Answer(false);
    EXPECT_TRUE(popUp->IsOpen());
    EXPECT_EQ(Money(), 0);

    PressDouble();
    PressClose(); // Taken while the ad is still up: the ad's reward finds the prize paid.
    ads.Answer(true);
    EXPECT_EQ(Money(), prize);
    Seconds(1);
    EXPECT_TRUE(zone->GetObject().IsActive());

    EarnStars(15);
    Seconds(0.7f);
    PressDouble();
    ads.Answer(true);
    EXPECT_FALSE(popUp->IsOpen());
    PressClose();
    PressDouble();
    Seconds(1);
    EXPECT_EQ(Money(), prize + 2 * prize);
    EXPECT_EQ(ads.shows, 3);
    EXPECT_TRUE(run.TakeErrors().empty());
}

} // namespace
