/*
 * Runs one cow from grass in her trough to milk on the band, and checks what makes her wait, sulk
 * or wear a coat. Build writes the building items, loads the scene and starts the band, the cow
 * and a grass field; SetUp picks which of them are already bought, and derived fixtures override
 * it for other starts. Drop fills the trough directly and Wait steps time, with waits built from
 * kEatingSeconds and kProduceSeconds. The barrier beside the band and the cow's coat are also
 * checked against what is saved.
 */
#include "game/world/farm/cow.h"

#include "engine/models/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/saves/saves.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/world/buildings/milk_carrier_band.h"
#include "game/world/farm/cow_farm_openers.h"
#include "game/world/farm/cow_model_handler.h"
#include "game/world/zones/progression_mode.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// Goes into the cow's building item, so the scene and the waits in the tests share one value.
constexpr float kProduceSeconds = 2;
constexpr int kTroughCapacity = 3;
// Given to the cow as eatingDuration. A whole meal is then 0.75 + 0.5 + 1.5 = 2.75 s, and a meal
// with its milking 4.75 s.
constexpr float kEatingStep = 1.5f;
// Half an eating step, the swallow and a whole eating step.
constexpr float kEatingSeconds = kEatingStep * 1.5f + 0.5f;

// A cow of the game's template beside the game's milk band, both bought unless a test says otherwise.
class CowTest : public testing::Test {
protected:
    // The scene is built here and not in a constructor, because a virtual call made from a base
    // constructor would not reach the override of a derived fixture.
    void SetUp() override { Build(true); }

    void Build(bool isBandBought, bool hasOpenField = false) {
        run.UseGameContent();
        run.Write("MoreIdleReferences.json",
                  R"({ "type": "MoreIdleReferences", "buildings": ["test_cow", "test_band", "test_field"] })");
        run.Write("test_cow.json", fmt::format(R"({{ "type": "BuildingItem", "id": "test_cow",
            "isAvailable": true, "isUnlocked": true, "cost": {{ "currency": "currencies/money", "amount": 10 }},
            "produceDuration": {}, "inputCapacity": {}, "outputCapacity": 1,
            "craftItem": {{ "resource": "items/grass", "yieldResource": "items/milk", "amount": 1 }} }})",
                                               kProduceSeconds, kTroughCapacity));
        run.Write("test_band.json", fmt::format(R"({{ "type": "BuildingItem", "id": "test_band",
            "isAvailable": true, "isUnlocked": {}, "cost": {{ "currency": "currencies/money", "amount": 10 }},
            "tileSpeed": 1, "produceDuration": 1 }})",
                                                isBandBought));
        run.Write("test_field.json", fmt::format(R"({{ "type": "BuildingItem", "id": "test_field",
            "isAvailable": true, "isUnlocked": {}, "cost": {{ "currency": "currencies/money", "amount": 10 }} }})",
                                                 hasOpenField));
        // Nine sheaves are loaded, Grass1 to Grass9, so one test can drop at most nine. The
        // barrier watches the band through its milkshakeMachine field, and the field's JSON gives
        // no look of its own.
        run.Load(fmt::format(R"([
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {{ "name": "Band", "template": "buildings/milk_band", "position": [0.9, 0, 0],
              "components": {{ "MilkCarrierBand": {{ "buildingItem": "test_band" }} }} }},
            {{ "name": "Cow", "template": "buildings/cow_farm",
              "components": {{ "Cow": {{ "buildingItem": "test_cow", "milkCarrierBand": "Band", "eatingDuration": {} }} }} }},
            {{ "name": "Barrier", "position": [3, 0, -1],
              "components": {{ "MilkMachineObstacle": {{ "milkshakeMachine": "Band", "saveKey": "test_barrier" }} }} }},
            {{ "name": "Grass", "template": "items/grass", "position": [-3, 0, 0],
              "copies": [[-3, 0, 0], [-3, 0, 0], [-3, 0, 0], [-3, 0, 0], [-3, 0, 0], [-3, 0, 0], [-3, 0, 0], [-3, 0, 0],
                         [-3, 0, 0]] }},
            {{ "name": "Field", "position": [-8, 0, 0], "components": {{ "DefaultOpener": {{}}, "Building": {{
                "buildingItem": "test_field", "buildingType": "Grassfield",
                "dropZone": "Field/Zone", "buildingObjects": [{{ "openObjects": [] }}] }} }},
              "children": [{{ "name": "Zone", "components": {{ "BoxCollider": {{ "isTrigger": true }}, "DropZone": {{}} }} }}] }}
        ])",
                             kEatingStep));
        IdleInventory::Instance()->Init();
        band = &ContentWorld::Find("Band").Require<MilkCarrierBand>();
        cow = &ContentWorld::Find("Cow").Require<Cow>();
        Building& field = ContentWorld::Find("Field").Require<Building>();
        // The field is started too, even where it is not bought, since the cow's bubble depends on
        // whether a grass field is open.
        Testing::StartBuildings({band, cow, &field});
        run.Step();
    }

    // The next loose sheaves, straight into the trough.
    void Drop(int count) {
        // Sheaves go straight into the input storage, with no worker or drop zone. The trough
        // holds kTroughCapacity, so larger amounts have to be dropped in rounds.
        for (; count > 0; --count)
            cow->inputStorage->AddItem(ContentWorld::Find(fmt::format("Grass{}", ++_dropped)).Require<ResourceItem>());
    }

    void Wait(float seconds) { run.Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Milk that has not yet found a slot is counted as well; milk already inside the band's maker
    // is not.
    int MilkOnBand() const { return band->ItemCount() + band->WaitingItemCount(); }
    // Reads the feed's own flag, so the answer does not change when a parent object is switched
    // off.
    bool IsTroughShown() const { return ContentWorld::Find("Cow/Objects/Trough/Feed").IsActiveSelf(); }

    ContentWorld run;
    MilkCarrierBand* band = nullptr;
    Cow* cow = nullptr;

private:
    int _dropped = 0;
};

TEST_F(CowTest, EatsASheafThenMilksOntoTheBandAndIsWorkingOnlyWhileMilking) {
    Drop(1);
    // At 2.55 s she is still in her meal of 2.75 s. The next wait takes her to 2.95 s, into
    // milking, and the last to 4.95 s, just past the milk due at 4.75 s.
    Wait(kEatingSeconds - 0.2f);
    EXPECT_TRUE(cow->IsEatingGrass());
    EXPECT_TRUE(IsTroughShown());
    EXPECT_NE(cow->CurrentState(), Building::State::Working);
    EXPECT_EQ(cow->inputStorage->ItemCount(), 0);

    Wait(0.4f);
    EXPECT_EQ(cow->CurrentState(), Building::State::Working);
    EXPECT_EQ(MilkOnBand(), 0);

    Wait(kProduceSeconds);
    EXPECT_EQ(cow->CurrentState(), Building::State::Finished);
    EXPECT_EQ(MilkOnBand(), 1);
    EXPECT_EQ(cow->EatenGrassCount(), 0);
    EXPECT_FALSE(IsTroughShown());
    EXPECT_EQ(cow->outputStorage->ItemCount(), 0) << "her own pile is only a stand-in";
    EXPECT_TRUE(run.TakeErrors().empty());
}

TEST_F(CowTest, SheLeavesHerGrassWhileHerBandsBarPileIsFullAndEatsOnceThereIsRoom) {
    // A capacity of 0 makes the pile full without a single bar having to be made.
    band->outputStorage->SetCapacity(0);
    Drop(1);
    // Long enough for a meal and a milking, so the untouched sheaf shows that she never began.
    Wait(kEatingSeconds + kProduceSeconds);
    EXPECT_EQ(cow->inputStorage->ItemCount(), 1) << "no milk is made that no bar could be made of";
    EXPECT_EQ(MilkOnBand(), 0);

    band->outputStorage->SetCapacity(12);
    Wait(kEatingSeconds + kProduceSeconds);
    EXPECT_EQ(cow->inputStorage->ItemCount(), 0);
}

// A maker slower than its cow keeps every milk that reaches it, so she would fill it without end.
TEST_F(CowTest, SheWaitsWhileTheMilkOnHerBandAndInItsMakerWouldFillEverySlot) {
    // No bar can be finished within the test, so milk that reaches the maker stays there.
    band->PersistData().produceDuration = 1000;
    // The trough takes three sheaves at a time, so nine need three rounds, each with time to eat
    // and milk all three.
    for (int round = 0; round < 3; ++round) {
        Drop(3);
        Wait(3 * (kEatingSeconds + kProduceSeconds) + 1);
    }
    // std::ssize gives a signed size that can be added to and compared with the int count. With
    // seven milks made from nine sheaves, two sheaves are left in the trough.
    EXPECT_EQ(band->ItemCount() + std::ssize(band->GetChocolateProducer().InputResources()),
              std::ssize(band->GetSlotHandler().Slots()));
    EXPECT_EQ(cow->inputStorage->ItemCount(), 2) << "one milk is in the making and six more wait for it";
    EXPECT_TRUE(run.TakeErrors().empty());
}

TEST_F(CowTest, ABatchOfTwoWaitsWithItsCountForTheNextDrop) {
    // Current() hands out a reference to settings that other code reads too, so the old value is
    // kept and put back on the last line. The checks in between are EXPECTs, which do not leave
    // the test early, so that line is reached even when one fails.
    GameSettings& settings = GameSettings::Current();
    const int grassPerMilk = settings.x;
    settings.x = 2;
    Drop(1);
    Wait(kEatingSeconds + kProduceSeconds + 1);
    // The single sheaf is eaten and counted but is not enough for a milk, so the count must last
    // until the next drop.
    EXPECT_EQ(cow->EatenGrassCount(), 1);
    EXPECT_FALSE(cow->IsEatingGrass());
    EXPECT_FALSE(IsTroughShown());
    EXPECT_EQ(MilkOnBand(), 0);

    Drop(1);
    Wait(kEatingSeconds + kProduceSeconds + 0.5f);
    EXPECT_EQ(cow->EatenGrassCount(), 0);
    EXPECT_EQ(MilkOnBand(), 1);
    settings.x = grassPerMilk;
}

TEST_F(CowTest, AMealCutShortBySwitchingHerOffDoesNotStopHerNextOne) {
    Drop(1);
    // Stops at about 1.4 s, in the middle of the meal.
    Wait(kEatingSeconds / 2);
    ContentWorld::Find("Cow").SetActive(false);
    // A frame passes while she is off, so the switch is not undone within the same step.
    run.Step();
    ContentWorld::Find("Cow").SetActive(true);
    EXPECT_FALSE(cow->IsEatingGrass());
    EXPECT_FALSE(IsTroughShown());

    Drop(1);
    // One meal and one milking counted from this drop, so there is milk only if a new meal could
    // start after the broken one.
    Wait(kEatingSeconds + kProduceSeconds + 0.5f);
    EXPECT_EQ(MilkOnBand(), 1);
}

TEST_F(CowTest, AFullTroughShowsMaxOverItsTopSheafUntilSheEatsOne) {
    Drop(kTroughCapacity);
    // Kept short so that she has not yet taken a sheaf and the trough is still full.
    Wait(0.1f);
    const Object& max = ContentWorld::Find("Cow/Objects/Max");
    ASSERT_TRUE(max.IsActiveSelf());
    // Taken while all three sheaves are in place: the label hangs above the last one, not at a
    // fixed height.
    const Object& top = cow->inputStorage->LastItem()->GetObject();
    EXPECT_NEAR(max.Position().y, top.Position().y + Cow::kMaxTextHeight, 1e-3f);

    // Once she takes a sheaf, two of three are left and the trough is no longer full.
    Wait(Cow::kDefaultEatingSeconds);
    EXPECT_FALSE(max.IsActiveSelf());
}

TEST_F(CowTest, AHungryCowSulksUntilGrassIsDropped) {
    const SadnessHandler& sadness = *cow->GetSadnessHandler();
    Wait(SadnessHandler::kCheckSeconds * 3);
    EXPECT_FALSE(sadness.IsEmoteOpen()) << "a cow that never ate has not started to sulk";

    Drop(1);
    // A meal, a milking and one more check: the emote opens at the first check that finds her
    // finished with an empty trough.
    Wait(kEatingSeconds + kProduceSeconds + SadnessHandler::kCheckSeconds + 0.1f);
    EXPECT_TRUE(sadness.IsEmoteOpen());
    // An ASSERT, because the next line dereferences the sprite.
    ASSERT_NE(sadness.ShownSprite(), nullptr) << "no grass field is open to name, so she looks plainly sad";
    EXPECT_EQ(sadness.ShownSprite()->Path(), "icons/cow_sad.svg");
    EXPECT_TRUE(ContentWorld::Find("Cow/Objects/Bubble").IsActiveSelf());

    Drop(1);
    // Checked before any step, so the drop itself must close the emote. The bubble object stays
    // active until its shrinking is over, which is why it is checked after kScaleSeconds.
    EXPECT_FALSE(sadness.IsEmoteOpen());
    Wait(SadnessHandler::kScaleSeconds + 0.1f);
    EXPECT_FALSE(ContentWorld::Find("Cow/Objects/Bubble").IsActiveSelf());
}

TEST_F(CowTest, TheBarrierIsGoneOnceTheBandIsBought) {
    Wait(MilkMachineObstacle::kSinkSeconds + 0.1f);
    EXPECT_FALSE(ContentWorld::Find("Barrier").IsActiveSelf())
        << "the band was bought in a run that ended before the barrier was stored";
    // The fallback is false, so true can only come from a stored value.
    EXPECT_TRUE(Saves::Load<bool>("test_barrier", false));
}

class UnboughtBandCowTest : public CowTest {
protected:
    void SetUp() override { Build(false); }
};

TEST_F(UnboughtBandCowTest, TheCowWaitsForHerBandAndItsBarrierSinksWhenItIsBought) {
    Drop(1);
    // Time enough for a meal and a milking if her band did not hold her back.
    Wait(kEatingSeconds + kProduceSeconds);
    EXPECT_EQ(cow->inputStorage->ItemCount(), 1);
    EXPECT_FALSE(cow->IsEatingGrass());
    Object& barrier = ContentWorld::Find("Barrier");
    ASSERT_TRUE(barrier.IsActiveSelf());
    EXPECT_FALSE(Saves::Load<bool>("test_barrier", false));

    band->OpenBuilding(CostType::Free);
    // Halfway down, the barrier is below its starting height of 0 but not yet switched off.
    Wait(MilkMachineObstacle::kSinkSeconds / 2);
    EXPECT_TRUE(Saves::Load<bool>("test_barrier", false)) << "stored as the sinking starts";
    EXPECT_LT(barrier.Position().y, 0);
    // Makes one and a half sinking times in all, so the tween has ended and the barrier rests at
    // its full depth.
    Wait(MilkMachineObstacle::kSinkSeconds);
    EXPECT_FALSE(barrier.IsActiveSelf());
    EXPECT_NEAR(barrier.Position().y, -MilkMachineObstacle::kDefaultSinkDepth, 1e-3f);
}

class OpenFieldCowTest : public CowTest {
protected:
    void SetUp() override { Build(true, true); }
};

// A field that says nothing of its look grows the yellow kind.
TEST_F(OpenFieldCowTest, HerBubbleNamesTheGrassOfTheOpenField) {
    Drop(1);
    // The same wait as for the hungry cow above; the open field is what changes the picture in the
    // bubble.
    Wait(kEatingSeconds + kProduceSeconds + SadnessHandler::kCheckSeconds + 0.1f);
    const SadnessHandler& sadness = *cow->GetSadnessHandler();
    ASSERT_TRUE(sadness.IsEmoteOpen());
    ASSERT_NE(sadness.ShownSprite(), nullptr);
    EXPECT_EQ(sadness.ShownSprite()->Path(), "icons/cow_wants_yellow.svg");
}

class StarProgressionCowTest : public CowTest {
protected:
    void SetUp() override {
        // Set before Build, so the barrier finds the star system active as soon as it starts. The
        // band is left unbought, a state in which the barrier would otherwise stand.
        Shared<ProgressionMode>().isStarSystemActive = true;
        Build(false);
    }
};

TEST_F(StarProgressionCowTest, TheBarrierNeverShows) {
    EXPECT_FALSE(ContentWorld::Find("Barrier").IsActiveSelf());
    // It is hidden by the mode alone; nothing is stored as if it had been removed.
    EXPECT_FALSE(Saves::Load<bool>("test_barrier", false));
}

// Her purchase offers the coats on cards. While they are up her trough takes nothing; the coat picked colours her, and
// comes back with her from the save.
TEST_F(CowTest, TheCoatPickedOnHerCardsIsWornAndKept) {
    auto& coats = ContentWorld::Find("Cow").Require<CowModelHandler>();
    auto& model = ContentWorld::Find("Cow/Objects/Model").Require<ModelRenderer>();
    // The colour before any choice, used to tell a changed coat and later to paint her back.
    const Color drawn = model.GetColor("coat");
    Collider& trough = *cow->inputStorage->trigger;
    ICosmeticModelHandler* offered = nullptr;
    // The event is reached through a static function and the handler writes to a local variable,
    // so it has to be unsubscribed before the test ends.
    ICosmeticModelHandler::onChoiceOffered().Subscribe(cow,
                                                       [&](ICosmeticModelHandler& chooser) { offered = &chooser; });

    // Raises the unlock event by hand, in place of a purchase.
    cow->onUnlocked(*cow);
    ASSERT_EQ(offered, &coats);
    EXPECT_FALSE(trough.IsEnabled()) << "no grass while she is being dressed";
    EXPECT_TRUE(coats.selectedModelSave.isCowModelSelected) << "a game closed now comes back with the first coat";
    // A preview recolours her at once; applying another coat then ends the choice and opens the
    // trough again.
    coats.PreviewModel(1);
    EXPECT_NE(model.GetColor("coat"), drawn);
    coats.ApplyCosmeticModel(2);
    EXPECT_TRUE(trough.IsEnabled());
    const Color cocoa = model.GetColor("coat");
    EXPECT_NE(cocoa, drawn);
    ICosmeticModelHandler::onChoiceOffered().Unsubscribe(cow);

    cow->SaveExtraData();
    // Clears the choice in memory and paints the model back, so coat 2 can return only through the
    // saved data. LoadExtraData restores the index, and Initialize puts the colour on the model.
    coats.selectedModelSave = {};
    model.SetColor("coat", drawn);
    cow->LoadExtraData();
    coats.Initialize();
    EXPECT_EQ(coats.selectedModelSave.selectedCowModelIndex, 2);
    EXPECT_EQ(model.GetColor("coat"), cocoa);
}

TEST_F(CowTest, WithNobodyToShowTheCardsSheTakesHerFirstCoatAtOnce) {
    auto& coats = ContentWorld::Find("Cow").Require<CowModelHandler>();
    // Nobody has subscribed to the offer here, so the choice falls to coat 0 within this call and
    // the trough is open right after it.
    cow->onUnlocked(*cow);
    EXPECT_TRUE(cow->inputStorage->trigger->IsEnabled());
    EXPECT_EQ(coats.selectedModelSave.selectedCowModelIndex, 0);
    EXPECT_TRUE(coats.selectedModelSave.isCowModelSelected);
}

} // namespace
