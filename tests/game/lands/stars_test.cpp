/*
 * Follows stars from the buildings that drop them to the levels they earn. An opened shed or a
 * cow's chosen coat sets off a dropper, the landed stars go into the diamond stack, and the
 * inventory's total rises while the saved promise of owed stars falls. That total drives the level
 * handler, whose changes the land connector turns into opened zones and level-up announcements.
 * Tests on the fixture call StartRun first, because the managers must know which kind of player
 * this is before the land starts.
 */
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/swallowing_stacks.h"
#include "game/lands/progression/land_level_connector.h"
#include "game/lands/progression/level_progression_handler.h"
#include "game/lands/progression/star.h"
#include "game/lands/progression/star_currency_bar.h"
#include "game/lands/progression/star_dropper.h"
#include "game/lands/progression/star_manager.h"
#include "game/world/farm/cow_model_handler.h"
#include "tests/game/start_buildings.h"
#include "tests/support/carry_fixture.h"
#include "tests/support/read_fields.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::CarryFixture;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

// A carrier with a stack for stars, the run's star manager and levels {1: 0, 2: 10, 3: 25}, and two locked
// buildings far from the carrier: a shed that drops three stars by its pay zone when it opens (the zone has shrunk
// away by then, as a bought building's does), and a cow that drops one once her coat is chosen.
class Stars : public testing::Test {
protected:
    Stars()
        : carry(CarryFixture::Setup{.extraObjects = R"(,
            { "name": "Progression", "components": {
                "StarManager": { "starTemplate": "test_star" },
                "LevelProgressionHandler": { "levelStarConnections": [
                    { "level": 1, "starCount": 0 }, { "level": 2, "starCount": 10 }, { "level": 3, "starCount": 25 }] } } },
            { "name": "Shed", "position": [20, 0, 0], "components": {
                "DefaultOpener": {},
                "Building": { "buildingItem": "test_shed", "isAvailable": true, "dropZone": "Shed/Zone",
                              "buildingObjects": [{ "openObjects": [] }] },
                "StarDropper": { "isUsingTargetTransform": true, "targetTransform": "Shed/Zone", "starSpawnContainers": [
                    { "localSpawnPosition": [0, 1, 0], "localDropPosition": [1, 0, 0] },
                    { "localSpawnPosition": [0, 1, 0], "localDropPosition": [2, 0, 0] },
                    { "localSpawnPosition": [0, 1, 0], "localDropPosition": [3, 0, 0] }] } },
              "children": [{ "name": "Zone", "scale": 0,
                             "components": { "BoxCollider": { "isTrigger": true }, "DropZone": {} } }] },
            { "name": "Cow", "position": [-20, 0, 0], "components": {
                "DefaultOpener": {},
                "Building": { "buildingItem": "test_cow", "isAvailable": true, "dropZone": "Cow/Zone",
                              "buildingObjects": [{ "openObjects": [] }] },
                "CowModelHandler": { "meshRenderer": "Cow/Model",
                                     "modelContainers": [{ "cardId": "plain", "coat": "white", "patch": "ink" }] },
                "CowStarDropper": { "starSpawnContainers": [
                    { "localSpawnPosition": [0, 1, 0], "localDropPosition": [1, 0, 0] }] } },
              "children": [{ "name": "Zone", "components": { "BoxCollider": { "isTrigger": true }, "DropZone": {} } },
                           { "name": "Model", "components": { "ModelRenderer": { "model": "models/items/milk" } } }] })",
                                    .prepare = [](ContentWorld& run) {
                                        // The scene refers to the building items and the star
                                        // template by name, so their files are written in this
                                        // preparation step and not in the constructor's body.
                                        run.UseGameContent();
                                        run.Write("MoreIdleReferences.json", R"({ "type": "MoreIdleReferences",
                                            "buildings": ["test_shed", "test_cow"] })");
                                        // The carrier's own kinds stand in for the game's items; this is the star.
                                        run.Write("test_star.json", R"({ "name": "Star", "components": {
                                "Star": { "currency": "currencies/star", "model": "Face/Spin", "modelCollider": "~" },
                                "SphereCollider": { "isTrigger": true, "radius": 0.7, "enabled": false } },
                                "children": [{ "name": "Face", "children": [{ "name": "Spin", "components": {
                                    "ModelRenderer": { "model": "models/items/star" } } }] }] })");
                                        for (const std::string_view id : {"test_shed", "test_cow"})
                                            run.Write(fmt::format("{}.json", id),
                                                      fmt::format(R"({{ "type": "BuildingItem", "id": "{}",
                                "cost": {{ "currency": "currencies/money", "amount": 10 }} }})",
                                                                  id));
                                    }}) {
        IdleInventory::Instance()->Init();
        // Turned on before StartRun initializes the star and level managers, so the run begins
        // with stars that can be collected.
        RemoteConfigData::Configs().levelSystemConfigs.isStarsCollectable = true;
        stars = StarManager::Instance().Get();
        levels = LevelProgressionHandler::Instance().Get();
    }

    // Brings the run up as the preland container does, for a star player or a diamond player, and starts the land.
    void StartRun(bool isDiamondPlayer) {
        // The two managers take opposite flags: a star player gives false here and true to the
        // level handler. Both are set before the buildings start, so the droppers find the kind of
        // player settled.
        stars->Initialize(isDiamondPlayer);
        levels->Initialize(!isDiamondPlayer);
        shed = &ContentWorld::Find("Shed").Require<VornikStudio::Building>();
        cow = &ContentWorld::Find("Cow").Require<VornikStudio::Building>();
        Testing::StartBuildings({shed, cow});
        // Hands over the stack whose pickups settle promised stars. A promise still in the save is
        // credited at this point, so a test that wants to see that calls it a second time.
        stars->OnLandStarted(&Diamonds());
    }

    // The cast is not checked at run time, so the carrier must keep a DiamondStack at this place.
    DiamondStack& Diamonds() const { return static_cast<DiamondStack&>(carry.Stack(StackPlaces::Diamond)); }
    static std::vector<Star*> LooseStars() { return Engine::FindAll<Star>(); }
    static int StarTotal() { return IdleInventory::GetCurrencyAmountBy(*GameSettings::Current().starCurrency); }
    // Reads the save and not the star manager, so a promise that was changed but never stored
    // would fail the test. No record counts as 0.
    static int SavedPromise() {
        return Shared<ExtraDataHandler>().LoadExtraData<int>(PotentialStarSystem::kSaveKey).value_or(0);
    }
    // Rounds to the nearest frame: 1.3 seconds make 78 steps, even if the product comes out
    // slightly below 78 and a plain cast would cut it to 77.
    void Wait(float seconds) { carry.run.Step(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }

    CarryFixture carry;
    StarManager* stars = nullptr;
    LevelProgressionHandler* levels = nullptr;
    VornikStudio::Building* shed = nullptr;
    VornikStudio::Building* cow = nullptr;
};

TEST_F(Stars, AnOpenedBuildingDropsItsStarsOneByOneAndEachCanBeTakenOnlyOnceItHasLanded) {
    StartRun(false);
    // Raising the signal by hand takes the place of a played opening, so the drop starts at a
    // known frame.
    shed->onOpeningAnimationFinished();
    carry.run.Step();
    EXPECT_EQ(LooseStars().size(), 1u) << "the next waits its turn";
    // The first star came with the opening, so two more intervals bring the second and the third.
    Wait(StarDropper::kSecondsBetweenStars * 2);
    const std::vector<Star*> dropped = LooseStars();
    ASSERT_EQ(dropped.size(), 3u);
    EXPECT_EQ(SavedPromise(), 3) << "every star on its way is promised in the save";

    Star& first = *dropped.front();
    EXPECT_FALSE(first.pickable) << "not during its jump";
    EXPECT_FALSE(Diamonds().TryAddItem(first));
    Wait(1.3f);
    EXPECT_TRUE(first.pickable);
    EXPECT_TRUE(first.modelCollider->IsEnabled());
    // The zone lies at the shed's x of 20 and the first drop point is 1 further along. The zone's
    // scale of 0 must not shrink that offset, or the star would land at 20.
    EXPECT_NEAR(first.GetObject().Position().x, 21, 0.01) << "it lands on its drop point";

    ASSERT_TRUE(Diamonds().TryAddItem(first));
    Wait(2);
    EXPECT_EQ(StarTotal(), 1);
    EXPECT_EQ(SavedPromise(), 2) << "the one taken is no longer owed";

    // A second opening in the same run drops nothing more.
    shed->onOpeningAnimationFinished();
    Wait(1);
    // Three fell and one was taken, so two left means that nothing was added.
    EXPECT_EQ(LooseStars().size(), 2u);
    EXPECT_TRUE(carry.run.TakeErrors().empty());
}

TEST_F(Stars, StarsLeftLyingAreCreditedAtTheNextLandStartAndOwedNoLonger) {
    StartRun(false);
    shed->onOpeningAnimationFinished();
    Wait(2);
    ASSERT_EQ(SavedPromise(), 3);
    // A second land start in the same run stands for the next visit. Nobody picks a star up, so
    // the credit can only come from the promise: 3 owed become 3 in the total, and the promise
    // drops to 0 so that a further start does not pay them again.
    stars->OnLandStarted(&Diamonds());
    EXPECT_EQ(StarTotal(), 3);
    EXPECT_EQ(SavedPromise(), 0);
}

// A diamond only uncounts a diamond: the star manager's promise falls for stars alone.
TEST_F(Stars, OnlyATakenStarSettlesAPromisedStar) {
    StartRun(false);
    // Makes a promise without a star in the scene, so that only the collect signals below can
    // lower it.
    stars->PotentialStars().GeneratePotentialStar();
    Diamonds().onDiamondCollected(IProgressToken::Kind::Diamond);
    EXPECT_EQ(SavedPromise(), 1);
    Diamonds().onDiamondCollected(IProgressToken::Kind::Star);
    EXPECT_EQ(SavedPromise(), 0);
}

// Every dropper, whatever it waits for, gives a diamond player nothing: no star to pick up, no promise.
TEST_F(Stars, ADiamondPlayersBuildingsDropNoStarsNotEvenACowOnceHerCoatIsChosen) {
    StartRun(true);
    shed->onOpeningAnimationFinished();
    // The cow's dropper waits for this signal and not for an opening, so the shed alone would
    // leave her path untested.
    ContentWorld::Find("Cow").Require<CowModelHandler>().onModelApplied();
    Wait(2);
    EXPECT_TRUE(LooseStars().empty());
    EXPECT_EQ(SavedPromise(), 0);
    // Her dropper must not count the star as given either, since none was dropped.
    EXPECT_FALSE(ContentWorld::Find("Cow").Require<CowStarDropper>().IsSpawned());
}

TEST_F(Stars, ACowDropsHerStarOnceHerCoatIsChosenAndNotOnHerOpeningAlone) {
    StartRun(false);
    cow->onOpeningAnimationFinished();
    Wait(0.5f);
    EXPECT_TRUE(LooseStars().empty());
    CowModelHandler& coat = ContentWorld::Find("Cow").Require<CowModelHandler>();
    coat.onModelApplied();
    // Raised twice on purpose: a second coat in the same run must not bring a second star.
    coat.onModelApplied();
    Wait(0.5f);
    EXPECT_EQ(LooseStars().size(), 1u);
}

// Levels

void EarnStars(int amount) {
    // Credits the inventory directly, so the level handler hears of a new total without a star
    // being dropped or taken.
    IdleInventory::EarnCurrency(amount, *GameSettings::Current().starCurrency);
}

TEST_F(Stars, TheLevelFollowsTheThresholdsAndRisesOnceForEachNewLevel) {
    StartRun(false);
    std::vector<int> risen;
    // Subscribed after StartRun, so the list holds only the rises that this test's stars cause.
    levels->onLevelChanged.Subscribe(stars, [&](int level) { risen.push_back(level); });
    // A threshold counts as reached when it is met exactly: 9 stars stay in level 1's range of 0
    // to 10, the tenth makes level 2, and 20 more give 30, past the 25 of level 3.
    EarnStars(9);
    EXPECT_EQ(levels->Level(), 1);
    EXPECT_EQ(levels->GetLevel(), 1);
    EXPECT_EQ(levels->GetStarCounts(), (std::pair{0, 10}));
    EarnStars(1);
    EXPECT_EQ(risen, std::vector{2});
    EarnStars(20);
    EXPECT_EQ(risen, (std::vector{2, 3}));
    EXPECT_EQ(levels->GetStarCounts(), (std::pair{25, LevelProgressionHandler::kNoNextLevel}));

    // A new run that starts at level 3 raises nothing for it; a diamond player stands at the top level.
    risen.clear();
    levels->Initialize(true);
    EXPECT_EQ(levels->Level(), 3);
    EXPECT_TRUE(risen.empty());
    levels->Initialize(false);
    EXPECT_EQ(levels->GetLevel(), 3);
}

TEST_F(Stars, TheEntryOfAStarTotalIsTheLastReachedOrElseTheFirst) {
    StartRun(false);
    // A total of -3 lies below the lowest threshold of 0 and falls back to the first entry. 12
    // lies between 10 and 25 and gives level 2, and 100 is past them all.
    EXPECT_EQ(levels->DetermineCurrentLevel(-3).level, 1);
    EXPECT_EQ(levels->DetermineCurrentLevel(12).level, 2);
    EXPECT_EQ(levels->DetermineCurrentLevel(100).level, 3);
}

TEST(StarBarFill, RunsFromTheCurrentLevelsThresholdToTheNextAndIsFullAtTheTop) {
    // The ratio is (amount - current) / (next - current), held between 0 and 1. 120 in 100 to 150
    // gives 20 / 50 = 0.4, 90 would fall below 0, and 170 would give 1.4. With no next level there
    // is no range to divide by, and the bar is full.
    const struct {
        int amount, current, next;
        float ratio;
    } cases[] = {{120, 100, 150, 0.4f},
                 {100, 100, 150, 0},
                 {90, 100, 150, 0},
                 {170, 100, 150, 1},
                 {40, 30, LevelProgressionHandler::kNoNextLevel, 1}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(StarCurrencyBar::FillRatio(c.amount, c.current, c.next), c.ratio)
            << c.amount << " of " << c.current << ".." << c.next;
}

// The land's side: records for levels 1 to 4 under thresholds {1: 0, 2: 10, 3: 25}, with 3 at 40 stars.
class LandLevels : public Stars {
protected:
    LandLevels() {
        // The land lists a level 4 that has no threshold, so no number of stars may bring it into
        // the lists below. The connector hears nothing of levels until a test initializes it,
        // which has to wait for StartRun.
        connector = &Engine::Object::Create("Land").Add<LandLevelConnector>();
        Testing::ReadFields(*connector, R"({ "levelProgressions": [
            { "level": 1 }, { "level": 2 }, { "level": 3 }, { "level": 4 }] })");
        // The star manager only serves as the subscriber's identity here; the callbacks themselves
        // just record what the connector announces.
        connector->onLevelZoneReached.Subscribe(stars, [this](int level) { zones.push_back(level); });
        connector->onLevelUp.Subscribe(stars, [this](int level, int prize) { levelUps.emplace_back(level, prize); });
    }

    LandLevelConnector* connector = nullptr;
    std::vector<int> zones;
    std::vector<std::pair<int, int>> levelUps;
};

// A level reached in another land, or by stars credited at launch, still opens its zone here when this land starts.
TEST_F(LandLevels, AtLandStartEveryLevelAlreadyReachedOpensItsZone) {
    StartRun(false);
    // Earned before the connector is initialized, so it has no rise to hear and must work from the
    // level already reached: 12 stars pass 0 and 10 but not 25.
    EarnStars(12);
    connector->Initialize(*levels, true);
    EXPECT_EQ(zones, (std::vector{1, 2}));
    EXPECT_TRUE(levelUps.empty()) << "no pop-up for a level reached before";
}

TEST_F(LandLevels, PassingTwoLevelsAtOnceAnnouncesTheHigherWithItsPrizeAndOpensOnlyItsZone) {
    auto& prizes = RemoteConfigData::Configs().levelSystemConfigs.givenMoneyOnLevel;
    prizes[2] = 100;
    StartRun(false);
    connector->Initialize(*levels, true);
    // Initialize has already opened the zone of level 1, so the list is emptied to leave only what
    // the 30 stars cause.
    zones.clear();
    EarnStars(30);
    // One credit goes from level 1 to level 3. Level 2 gets neither an announcement nor its zone,
    // and its prize of 100 is not added; level 3 was given no prize here and so gets the default.
    EXPECT_EQ(levelUps, (std::vector{std::pair{3, LandLevelConnector::kDefaultLevelPrize}}));
    EXPECT_EQ(zones, std::vector{3});
    EXPECT_EQ(LandLevelConnector::PrizeOf(2), 100);
    // The prizes belong to the shared configuration and not to the fixture, so the test empties
    // them itself. A failed EXPECT does not end a test, so this line is still reached.
    prizes.clear();
}

TEST_F(LandLevels, ADiamondPlayersLandHearsNothingOfLevels) {
    StartRun(true);
    // The false matches what StartRun(true) gave the level handler. 30 stars would pass all three
    // thresholds, so the silence comes from the kind of player and not from a low total.
    connector->Initialize(*levels, false);
    EarnStars(30);
    EXPECT_TRUE(zones.empty());
    EXPECT_TRUE(levelUps.empty());
    // The top is the highest level with a threshold, 3, and not the land's last record, 4.
    EXPECT_EQ(connector->GetLevel(), 3) << "the top level";
}

} // namespace
