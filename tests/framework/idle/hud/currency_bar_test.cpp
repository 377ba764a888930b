/*
 * Tests the on-screen currency counter against a real inventory and persist manager. The fixture
 * fills the inventory with diamonds, and each test then adds a bar that picks one of two layouts
 * by the kind of player and writes the inventory's total into that layout's label. Later updates
 * reach the bar through the inventory's change event, which the tests raise themselves after
 * altering the total.
 */
#include "framework/idle/hud/currency_bar.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_inventory.h"
#include "tests/framework/core/hud/shell_world.h"
#include "tests/support/field_setter.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

// A diamond bar with its two layouts, one for each kind of player, over an inventory that holds 1,500 diamonds.
class CurrencyBarTest : public testing::Test {
protected:
    CurrencyBarTest() {
        diamond.id = "diamond";
        Engine::Object::Create("IdleInventory").Add<IdleInventory>();
        // The currency is registered before an amount is added to it.
        IdleInventory::Data().AddCurrency(diamond);
        IdleInventory::Data().AddAmount(diamond, 1500);
        persist = &Engine::Object::Create("PersistManager").Add<PersistManager>();
        persist->Initialize();
    }

    CurrencyBar& AddBar() {
        Engine::Object& object = Engine::Object::Create("Diamond");
        // The object stays inactive until its currency and both layouts are assigned, so the bar
        // does not become active with empty references.
        object.SetActive(false);
        CurrencyBar& bar = object.Add<CurrencyBar>();
        bar.currency = &diamond;
        bar.diamondConfig = Layout(object, "Top");
        bar.starConfig = Layout(object, "Below");
        object.SetActive(true);
        // One step lets the bar do its first update before a test reads it.
        shell.world.Step();
        return bar;
    }

    static CurrencyBarConfig Layout(Engine::Object& bar, const std::string& name) {
        Engine::Object& parent = Engine::Object::Create(name, &bar);
        // Layouts start hidden, so a visible one must have been switched on by the bar.
        parent.SetActive(false);
        return {.parent = &parent,
                .text = &Engine::Object::Create("Label", &parent).Add<Engine::Label>(),
                .icon = &Engine::Object::Create("Icon", &parent).Add<Engine::Image>(),
                .targetTransform = &parent};
    }

    Testing::ShellWorld shell;
    Currency diamond;
    PersistManager* persist = nullptr;
};

TEST_F(CurrencyBarTest, ShowsTheLayoutOfThePlayersKindWithTheInventorysTotal) {
    for (const bool isDiamondPlayer : {false, true}) {
        SCOPED_TRACE(isDiamondPlayer ? "diamond player" : "star player");
        // The kind of player is set before the bar is added, because the bar chooses its layout as
        // it starts up.
        persist->SetIsDiamondSystemActive(isDiamondPlayer);
        const CurrencyBar& bar = AddBar();
        const CurrencyBarConfig& shown = isDiamondPlayer ? bar.diamondConfig : bar.starConfig;
        const CurrencyBarConfig& hidden = isDiamondPlayer ? bar.starConfig : bar.diamondConfig;
        EXPECT_TRUE(shown.parent->IsActiveSelf());
        EXPECT_FALSE(hidden.parent->IsActiveSelf());
        EXPECT_EQ(bar.text, shown.text);
        EXPECT_EQ(shown.text->Text(), "1500");
    }
}

TEST_F(CurrencyBarTest, FollowsTheTotalWhateverTheChangeSaysAndIgnoresOtherCurrencies) {
    const CurrencyBar& bar = AddBar();
    IdleInventory::Data().AddAmount(diamond, 10500);
    // The total is now 1,500 + 10,500 = 12,000 but the event reports a change of 1. Reading "12K"
    // shows that the label comes from the total, not from adding up changes.
    IdleInventory::onCurrencyChange()(diamond, 1);
    EXPECT_EQ(bar.text->Text(), "12K");

    Currency ticket;
    ticket.id = "ticket";
    IdleInventory::Data().AddCurrency(ticket);
    IdleInventory::Data().AddAmount(ticket, 3);
    IdleInventory::onCurrencyChange()(ticket, 3);
    EXPECT_EQ(bar.text->Text(), "12K");

    bar.GetObject().SetActive(false);
    // The total drops to 0 here, so an unchanged "12K" means that the event did not reach the
    // inactive bar.
    IdleInventory::Data().AddAmount(diamond, -12000);
    IdleInventory::onCurrencyChange()(diamond, -12000);
    EXPECT_EQ(bar.text->Text(), "12K") << "a hidden bar stops listening";
}

} // namespace
