/*
 * Checks the prize track: which rows open at which level, how prizes are claimed and kept, and
 * where the list scrolls when the window opens. The fixture builds the window, its button and the
 * star progression from JSON, fills the remote table with a few prizes and starts a land. Tests
 * reach a level by earning stars, find prizes by level and place, and click them directly. Prizes
 * that are not currency arrive through a global event and are collected in a vector. StartLand can
 * run again within a test to play a new land over the same saves.
 */
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/picture.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/features/shop/grant_prize.h"
#include "game/features/track/pass_prizes.h"
#include "game/lands/progression/level_progression_handler.h"
#include "game/world/zones/progression_mode.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// The game's prize track window under thresholds of four stars a level: two prizes a row from level 2 to 11, the
// theme row at 6 and previews at 12 and 13, with a few of them in the remote table.
class PrizeTrackTest : public testing::Test {
protected:
    void SetUp() override {
        run.UseGameContent();
        run.WriteBoughtBuildings({});
        std::string thresholds;
        // Level n needs (n - 1) * 4 stars: 0 for level 1, 4 for level 2 and 48 for level 13. The
        // comma precedes every entry but the first, which keeps the JSON array valid.
        for (int level = 1; level <= 13; ++level)
            thresholds +=
                fmt::format(R"({}{{ "level": {}, "starCount": {} }})", level == 1 ? "" : ", ", level, (level - 1) * 4);
        // Doubled braces are fmt's escape for literal ones, and the single pair in
        // levelStarConnections takes the thresholds built above.
        run.Load(fmt::format(R"([
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {{ "name": "Progression", "components": {{ "LevelProgressionHandler": {{ "levelStarConnections": [{}] }} }} }},
            {{ "name": "Track", "components": {{ "PassSystemController": {{ "passPrizes": {{ "passPrizeSpriteContainers": [
                {{ "spriteID": "money_1", "prizeSprite": "icons/money.svg" }},
                {{ "spriteID": "ticket", "prizeSprite": "icons/ticket.svg" }},
                {{ "spriteID": "moneybag", "prizeSprite": "icons/prize_moneybag.svg" }}] }} }} }} }},
            {{ "name": "TrackButton", "template": "ui/kit/icon_button", "active": false,
              "components": {{ "PassButton": {{ "button": "/TrackButton:Button" }} }} }},
            {{ "name": "PopUps", "components": {{ "Canvas": {{}}, "PopUpCanvas": {{ "overlayImage": "PopUps/Overlay:Image" }} }},
              "children": [{{ "name": "Overlay", "template": "ui/kit/dim", "active": false }},
                           {{ "name": "Track", "template": "ui/popups/pass_pop_up",
                             "components": {{ "PassSystemPopUp": {{ "passButton": "/TrackButton:PassButton" }} }} }}] }}
        ])",
                             thresholds));
        // The inventory is set up before the progression, since levels are worked out from the
        // stars it holds.
        IdleInventory::Instance()->Init();
        Shared<ProgressionMode>().isStarSystemActive = true;
        LevelProgressionHandler::Instance()->Initialize(true);
        controller = &ContentWorld::Find("Track").Require<PassSystemController>();
        popUp = &ContentWorld::Find("PopUps/Track").Require<PassSystemPopUp>();
        // The table is filled before the controller initializes. The level 5 entry has a picture
        // key that the containers above lack and a kind that does not exist, and many ids have no
        // entry at all, so both sorts of fallback can be tested.
        RemoteConfigData::Configs().passSystemConfigs.prizeConfigs = {
            {.prizeId = "level_2_pass_prize_1", .spriteID = "money", .prizeAmount = 50, .prizeType = "money_prize"},
            {.prizeId = "level_2_pass_prize_2", .spriteID = "ticket", .prizeAmount = 1, .prizeType = "ticket"},
            {.prizeId = "level_4_pass_prize_1",
             .spriteID = "moneybag",
             .prizeAmount = 120,
             .prizeType = "moneybag_rewarded"},
            {.prizeId = "level_5_pass_prize_1", .spriteID = "duck", .prizeAmount = 30, .prizeType = "a_kite"}};
        controller->Initialize();
        onNonCurrencyPrizeGranted().Subscribe(&watcher,
                                              [this](const NonCurrencyPrize& prize) { prizes.push_back(prize); });
        StartLand();
    }
    // The event is global and its handler captures this fixture, so a subscription left behind
    // would call into a destroyed object.
    void TearDown() override { onNonCurrencyPrizeGranted().Unsubscribe(&watcher); }

    void StartLand() {
        // The canvas and its pop-ups are set up before the controller hears of the land, so the
        // window is ready when the controller turns to it.
        PopUpCanvas& canvas = *PopUpCanvas::Instance();
        canvas.SetReference();
        canvas.Initialize();
        controller->OnLandStarted();
        run.Step();
    }
    static void ReachLevel(int level) {
        // Earns only the stars still missing: going from level 3 with 8 stars to level 4 at 12
        // adds 4. Levels must be asked for in rising order, as a lower one would make the amount
        // negative.
        IdleInventory::EarnCurrency((level - 1) * 4 - LevelTotal(), *GameSettings::Current().starCurrency);
        LevelProgressionHandler::Instance()->Level();
    }
    static int LevelTotal() { return IdleInventory::GetCurrencyAmountBy(*GameSettings::Current().starCurrency); }
    // The position counts from 1, as in the prize ids. An unknown level or place throws, which
    // fails the test instead of returning a wrong prize.
    PassPrize& Prize(int level, int position) const {
        for (const Ref<PassRow>& row : popUp->Rows())
            if (row->Level() == level)
                return *row->Prizes().at(position - 1);
        throw std::out_of_range("no such row");
    }
    // Adds half a frame before the cast, so a product that floating point leaves just below a
    // whole number does not lose a frame.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * 60 + 0.5f)); }

    ContentWorld run;
    PassSystemController* controller = nullptr;
    PassSystemPopUp* popUp = nullptr;
    Tracked watcher;
    std::vector<NonCurrencyPrize> prizes;
};

TEST_F(PrizeTrackTest, PrizesTakeTheirIdsFromRowAndPlaceAndFallBackWhenTheTableLacksThem) {
    EXPECT_EQ(Prize(4, 2).PrizeId(), "level_4_pass_prize_2");
    EXPECT_EQ(Prize(6, 1).PrizeId(), "level_6_grottle_prize_1");
    EXPECT_EQ(Prize(4, 1).Type(), DailyRewardType::MoneybagRewarded);
    const PassPrizes& table = controller->passPrizes;
    EXPECT_EQ(table.GetPrizeType("level_5_pass_prize_1"), DailyRewardType::Money) << "a kind of no name";
    // Level 99 has no entry, so its amount, kind and picture all come from the defaults.
    EXPECT_EQ(table.GetPrizeAmount("level_99_pass_prize_1"), 15);
    EXPECT_EQ(table.GetPrizeType("level_99_pass_prize_1"), DailyRewardType::Money);
    EXPECT_EQ(table.GetPrizeSprite("level_99_pass_prize_1")->Path(), "icons/money.svg");
    EXPECT_EQ(table.GetPrizeSprite("level_5_pass_prize_1")->Path(), "icons/money.svg") << "a key with no picture";
    EXPECT_EQ(table.GetPrizeSprite("level_2_pass_prize_2")->Path(), "icons/ticket.svg");
}

TEST_F(PrizeTrackTest, ALevelOnePlayerCannotOpenItAndSeesNoButton) {
    // Without any stars the player is at level 1, and the track's first row belongs to level 2.
    controller->OpenPopUp();
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_FALSE(ContentWorld::Find("TrackButton").IsActiveSelf());
    ReachLevel(2);
    // The mark is refreshed by hand here, after which the button must be both visible and marked,
    // since row 2 has prizes waiting.
    popUp->SetExclamationMark();
    EXPECT_TRUE(ContentWorld::Find("TrackButton").IsActiveSelf());
    EXPECT_TRUE(ContentWorld::Find("TrackButton").Require<PassButton>().IsMarked());
    controller->OpenPopUp();
    EXPECT_TRUE(popUp->IsOpen());
}

// A prize of every kind grants, is claimed once, and stays claimed through a new land and a restart.
TEST_F(PrizeTrackTest, AReachedRowIsClaimedOnceAndKeptWhateverItsKind) {
    ReachLevel(3);
    EXPECT_TRUE(Prize(3, 1).IsClaimable());
    EXPECT_FALSE(Prize(4, 1).IsClaimable());
    ReachLevel(4);
    EXPECT_TRUE(Prize(4, 1).IsClaimable()) << "a level reached while the window exists unlocks its row at once";

    controller->OpenPopUp();
    // The click handler is called directly, past the button's interactable state, so the prize
    // itself has to refuse the second claim.
    Prize(4, 1).OnClaimClicked();
    Prize(4, 1).OnClaimClicked();
    ASSERT_EQ(prizes.size(), 1u) << "the money bag goes to the tap-to-claim window, once";
    EXPECT_EQ(prizes[0].type, DailyRewardType::MoneybagRewarded);
    EXPECT_EQ(prizes[0].amount, 120);
    EXPECT_TRUE(popUp->IsClaimedAnything());
    EXPECT_EQ(Shared<ExtraDataHandler>().LoadExtraData<bool>("level_4_pass_prize_1"), true);

    // Writing to the save store and reading it back plays the restart, and StartLand then sets the
    // rows up again from what was read.
    Shared<ExtraDataHandler>().SaveToSaveStore();
    Shared<ExtraDataHandler>().LoadFromSaveStore();
    StartLand();
    EXPECT_TRUE(Prize(4, 1).IsClaimed());
    EXPECT_FALSE(ContentWorld::Find("PopUps/Track/Window/Content/Scroll/Rows/Level4/First/Claim")
                     .Require<Button>()
                     .interactable);
    Prize(4, 1).OnClaimClicked();
    EXPECT_EQ(prizes.size(), 1u);
}

TEST_F(PrizeTrackTest, PlaceholdersNeverOpenAndTheListScrollsToTheFirstClaimableRowFromTheFourth) {
    ReachLevel(13);
    // Level 13 meets the star thresholds of both rows, so they stay shut because they are previews
    // and not for want of stars.
    EXPECT_FALSE(Prize(12, 1).IsClaimable());
    EXPECT_FALSE(Prize(13, 2).IsClaimable());
    // Rows begin at level 2, hence the index level - 2. Claiming levels 2 to 6 uses up indices 0
    // to 4, so index 5, level 7, is the first one left.
    for (int level = 2; level <= 6; ++level)
        for (const Ref<PassPrize>& prize : popUp->Rows()[level - 2]->Prizes())
            prize->OnClaimClicked();
    EXPECT_EQ(popUp->FirstClaimableRowIndex(), 5);
    controller->OpenPopUp();
    // Lets the opening and the scrolling finish before the position is read.
    Seconds(0.65f + 0.8f + 0.2f);
    ScrollView& scroll = ContentWorld::Find("PopUps/Track/Window/Content/Scroll").Require<ScrollView>();
    // Rules out that the exact comparison below passes merely because both sides are an unscrolled
    // 1.
    EXPECT_LT(scroll.NormalizedPosition().y, 1);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, popUp->ScrollTargetFor(5));

    ContentWorld::Find("PopUps/Track/Window/Content/Close").Require<Button>().onClick();
    Seconds(1);
    // Only the first place of level 7, at index 5, is claimed here, and the scroll target is
    // expected to move on to index 6.
    Prize(7, 1).OnClaimClicked();
    controller->OpenPopUp();
    Seconds(0.65f + 0.8f + 0.2f);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, popUp->ScrollTargetFor(6));
}

TEST_F(PrizeTrackTest, SwitchedOffRemotelyNothingIsWiredAndTheButtonDoesNothing) {
    // Switched off after SetUp has initialized the controller and started a land, so the flag must
    // still be honoured at this late point. Level 3 would otherwise be enough to open the window.
    RemoteConfigData::Configs().passSystemConfigs.isActive = false;
    ReachLevel(3);
    controller->OpenPopUp();
    EXPECT_FALSE(popUp->IsOpen());
    // The remote table is shared, so the flag is put back for whatever runs after this test.
    RemoteConfigData::Configs().passSystemConfigs.isActive = true;
}

} // namespace
