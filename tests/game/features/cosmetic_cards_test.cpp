/*
 * Buys a table in a small land and clicks through the window that offers its styles, checking what
 * the cards show, how a style is paid for and what is saved. The fixture builds the scene and
 * brings its parts up in order; Buy then raises the table's unlock event, which opens the window.
 * From there a test clicks a card's button and compares three things: whether the window is open,
 * which model the table wears and which index its save holds. Tickets, the ad's outcome and the
 * remote settings are the inputs the tests vary.
 */
#include "engine/content/content.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/features/cosmetics/cosmetic_card_popup.h"
#include "game/features/cosmetics/table_model_handler.h"
#include "game/lands/table_manager.h"
#include "game/lands/ticket_manager.h"
#include "game/world/cafe/table.h"
#include "services/ads/ads_manager.h"
#include "tests/support/content_world.h"
#include "tests/support/scripted_ads.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Testing::ScriptedAds;

// A table for sale from the game's template beside the game's card window, in a land with a table manager. Its
// styles' cards are the shipped ones: the first free, the second for an ad or one ticket, the third for an ad or two.
class TableCardsTest : public testing::Test {
protected:
    void SetUp() override { Open(); }

    // The building's data is written before the scene that names it is loaded. The inventory, the
    // ads and the canvas are then made ready ahead of the table, and the table's own data is
    // loaded before its saved style.
    void Open() {
        run.UseGameContent();
        run.WriteBoughtBuildings({"test_table"});
        run.Write("test_table.json", R"({ "type": "BuildingItem", "id": "test_table", "isAvailable": true,
            "isUnlocked": false, "cost": { "currency": "currencies/money", "amount": 10 } })");
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "PopUps", "components": { "Canvas": {}, "PopUpCanvas": { "overlayImage": "PopUps/Overlay:Image" } },
              "children": [{ "name": "Overlay", "template": "ui/kit/dim", "active": false },
                           { "name": "Cards", "template": "ui/popups/cosmetic_cards" }] },
            { "name": "Land", "components": { "TableManager": {} } },
            { "name": "Table", "template": "buildings/table", "components": { "Table": { "buildingItem": "test_table" } } },
            { "name": "Ads" }
        ])");
        IdleInventory::Instance()->Init();
        ads = &ContentWorld::Find("Ads").Add<ScriptedAds>();
        // The scripted ads take the place of a real ad service, so a test decides through
        // isWatchedThrough how an ad ends.
        AdsManager::Init(*ads);
        table = &ContentWorld::Find("Table").Require<Table>();
        styles = &ContentWorld::Find("Table").Require<TableModelHandler>();
        model = &ContentWorld::Find("Table/Objects/Model").Require<ModelRenderer>();
        popUp = &ContentWorld::Find("PopUps/Cards").Require<CosmeticCardPopup>();
        PopUpCanvas& canvas = *PopUpCanvas::Instance();
        canvas.SetReference();
        canvas.Initialize();
        table->SetReferences();
        table->LoadData();
        styles->LoadExtraData();
        run.Step();
    }

    // Raises the unlock event directly, without going through a payment, then steps on so that the
    // window has time to open.
    void Buy() {
        table->onUnlocked(*table);
        run.Step(40);
    }
    // Cards are counted from 1 but styles from 0, so Card3 is the style saved as index 2.
    static Button& CardButton(int card, std::string_view name) {
        return ContentWorld::Find(fmt::format("PopUps/Cards/Window/Cards/Card{}/{}", card, name)).Require<Button>();
    }
    static bool Shown(int card, std::string_view name) { return CardButton(card, name).GetObject().IsActive(); }
    // The asset's path serves as the style's name in the checks.
    std::string ModelShown() const { return model->GetModel()->Path(); }

    ContentWorld run;
    // These point to components that belong to the scene's objects, and they are null until Open
    // has found them.
    ScriptedAds* ads = nullptr;
    Table* table = nullptr;
    TableModelHandler* styles = nullptr;
    ModelRenderer* model = nullptr;
    CosmeticCardPopup* popUp = nullptr;
};

// With no ticket a rewarded card offers the ad alone and the window keeps its small height; with tickets enough,
// the ticket row shows and the window grows, a free card then standing beside an inert button.
TEST_F(TableCardsTest, TheCardsOfferWhatThePlayerCanPay) {
    Buy();
    ASSERT_TRUE(popUp->IsOpen());
    EXPECT_TRUE(popUp->IsSelecting());
    EXPECT_TRUE(Shown(1, "Apply"));
    EXPECT_FALSE(Shown(1, "Watch"));
    EXPECT_TRUE(Shown(2, "Watch"));
    EXPECT_FALSE(Shown(2, "Tickets"));
    EXPECT_FALSE(Shown(1, "Taken"));
    EXPECT_FALSE(popUp->IsLargePanel());
    // The price is written on the card even while the player has no tickets to pay it.
    EXPECT_EQ(ContentWorld::Find("PopUps/Cards/Window/Cards/Card3/Tickets/Label").Require<Label>().Text(), "2");

    // A temporary manager is enough because the ticket count does not live in the object: the
    // window sees the tickets afterwards.
    TicketManager{}.EarnTicket(2);
    // The window is offered again so that it works the cards out anew; two tickets cover both the
    // card for one and the card for two.
    popUp->Offer(*styles);
    EXPECT_TRUE(popUp->IsLargePanel());
    EXPECT_EQ(ContentWorld::Find("PopUps/Cards/Window").Require<Rect>().OwnSize().y, 890);
    EXPECT_TRUE(Shown(2, "Tickets"));
    EXPECT_TRUE(Shown(3, "Tickets"));
    EXPECT_TRUE(Shown(1, "Taken")) << "a free card stands beside the ticket row";
}

// Follows one style from preview through payment to the next load, separating what is shown from
// what is chosen.
TEST_F(TableCardsTest, TicketsBuyTheStyleOnceAndItIsKept) {
    TicketManager tickets;
    tickets.EarnTicket(3);
    Buy();
    // Clicks are raised on the button's event, so no pointer or screen position is involved.
    CardButton(3, "Picture").onClick();
    EXPECT_EQ(ModelShown(), "models/cafe/table_garden") << "a preview shows the style at once";
    EXPECT_FALSE(styles->selectedModelSave.selectedCowModelIndex == 2) << "a preview chooses nothing";

    CardButton(3, "Tickets").onClick();
    CardButton(3, "Tickets").onClick();
    // Three earned less the style's price of two leaves one.
    EXPECT_EQ(tickets.GetTicketCount(), 1) << "the two tickets are spent once";
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_FALSE(popUp->IsSelecting());
    EXPECT_EQ(ModelShown(), "models/cafe/table_garden");

    Shared<ExtraDataHandler>().Save();
    // The shown model and the choice in memory are both wiped first, so whatever the load brings
    // back must come from what was saved.
    model->SetModel(Engine::LoadAsset<Engine::Model>("models/cafe/table"));
    styles->selectedModelSave = {};
    styles->LoadExtraData();
    EXPECT_EQ(styles->selectedModelSave.selectedCowModelIndex, 2);
    EXPECT_EQ(ModelShown(), "models/cafe/table_garden") << "the land's next load wears the style bought";
}

// Tries the same card with a declined ad, with no tickets and with a finished ad; the last of
// these alone may close the window and change the style.
TEST_F(TableCardsTest, AnAdTakesARewardedStyleOnlyWhenWatchedThrough) {
    Buy();
    ads->isWatchedThrough = false;
    CardButton(2, "Watch").onClick();
    EXPECT_TRUE(popUp->IsOpen()) << "a declined ad leaves the cards up";
    EXPECT_EQ(ModelShown(), "models/cafe/table");

    // The click is raised directly, so it reaches the button although a player without tickets
    // would not be shown it.
    CardButton(2, "Tickets").onClick();
    EXPECT_TRUE(popUp->IsOpen()) << "with too few tickets the ticket button does nothing";

    ads->isWatchedThrough = true;
    CardButton(2, "Watch").onClick();
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_EQ(ModelShown(), "models/cafe/table_bistro");
    EXPECT_EQ(styles->selectedModelSave.selectedCowModelIndex, 1);
}

// Closing without a pick, or another window taking the screen, leaves the free first style, chosen and saved.
TEST_F(TableCardsTest, ClosingWithoutAPickKeepsTheFreeStyle) {
    Buy();
    // Previews another style first, so that closing has something to undo.
    CardButton(2, "Picture").onClick();
    ASSERT_EQ(ModelShown(), "models/cafe/table_bistro");
    int applied = 0;
    styles->onModelApplied.Subscribe(table, [&] { ++applied; });
    ContentWorld::Find("PopUps/Cards/Window/Close").Require<Button>().onClick();
    EXPECT_FALSE(popUp->IsOpen());
    // Going back to the free style counts as applying it, and listeners hear of it once.
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(ModelShown(), "models/cafe/table");
    // The flag records that a choice was made, which index 0 alone would not tell.
    EXPECT_TRUE(styles->selectedModelSave.isCowModelSelected);
    EXPECT_EQ(styles->selectedModelSave.selectedCowModelIndex, 0);

    table->onUnlocked(*table);
    EXPECT_FALSE(popUp->IsOpen()) << "a table offers its cards once";
}

// The remote switch keeps every table in the style it is drawn in; a remote card entry overrides all six fields, those
// it leaves out with their defaults.
TEST_F(TableCardsTest, RemoteConfigurationSwitchesTheChoiceAndRewritesCards) {
    // This is the shared live configuration, so changes made here take effect at once and have to
    // be put back.
    RemoteConfig& remote = RemoteConfigData::Configs();
    CosmeticCardConfig free;
    free.id = "table_garden";
    free.requiredTicket = 1;
    remote.cosmeticCardConfigs["table_garden"] = free;
    // The card asks the configuration at each call: the same reference gives the remote answers
    // now and the shipped ones once the entries are cleared.
    const CosmeticCardData& garden = *popUp->FindCard("table_garden");
    // The entry sets just an id and a ticket count, so this answer comes from the entry's default
    // and not from the shipped card, which is a rewarded one.
    EXPECT_FALSE(garden.IsRewarded());
    EXPECT_EQ(garden.RequiredTicketCount(), 1);
    EXPECT_EQ(garden.SpriteID(), "");
    remote.cosmeticCardConfigs = {};
    EXPECT_TRUE(garden.IsRewarded());

    // With the switch off, neither loading the style nor unlocking the table may open the window
    // or change the model.
    remote.isTableSelectionActive = false;
    styles->LoadExtraData();
    table->onUnlocked(*table);
    run.Step();
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_EQ(ModelShown(), "models/cafe/table");
    // Switched back on because the configuration is not part of the fixture and would otherwise
    // stay off for later tests.
    remote.isTableSelectionActive = true;
}

} // namespace
