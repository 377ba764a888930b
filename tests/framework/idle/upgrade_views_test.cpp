/*
 * Opens the upgrade pop-up once for each test and compares what its rows draw with what the idle
 * inventory holds. A test changes money, tickets or configuration, presses a button by calling its
 * onClick, then reads labels, active flags and interactable flags back by path. Upgrade and hire
 * events from the shared links are turned into strings in one list, so a single comparison checks
 * their content, order and number. Money reaches the rows by itself, while a changed configuration
 * flag, link callback or item is followed by an explicit Reload.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/upgrades/character_hire_view.h"
#include "framework/idle/upgrades/upgrade_links.h"
#include "framework/idle/upgrades/upgrade_panel_button.h"
#include "framework/idle/upgrades/upgrade_views.h"
#include "tests/support/upgrade_list_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

// The trailing slash lets a row's name be appended directly. It covers the Player tab only, so a
// row on another tab needs its full path written out.
constexpr std::string_view kRows = "PopUps/Upgrade/Window/Tabs/Player/Rows/";

// The rows of the Player tab, shown: the pop-up is open.
class UpgradeViewsTest : public testing::Test {
protected:
    UpgradeViewsTest() {
        list.run.Open();
        // Set before Load, so the rows are first drawn with ads on; a test that turns them off has
        // to reload the row.
        RemoteConfigData::Configs().isRewardedActive = true;
        list.Load();
        UpgradeLinks& links = Shared<UpgradeLinks>();
        // Gives lines such as "player speed 1 Free": the id, the kind of upgrade, the level
        // reached and how it was paid.
        links.onCharacterUpgrade.Subscribe(
            &listener, [this](const std::string& id, CharacterUpgradeType type, int level, CostType costType) {
                reports.push_back(fmt::format("{} {} {} {}", id, NameOf(type), level, NameOf(costType)));
            });
        // The leading "hire" keeps these lines apart from the upgrade lines in the shared list.
        links.onCharacterHire.Subscribe(&listener, [this](const std::string& id, int count, CostType costType) {
            reports.push_back(fmt::format("hire {} {} {}", id, count, NameOf(costType)));
        });
        // Counting starts here, so saves requested while the scene was loading are left out.
        IdleInventory::onSaveRequired().Subscribe(&listener, [this] { ++saveRequests; });
        list.Opener().OpenWithClick();
        // One frame passes after the click before any test reads a row.
        list.run.World().Step();
    }

    static std::string Path(std::string_view name) { return std::string(kRows) + std::string(name); }
    std::string Text(std::string_view row, std::string_view part) const {
        return list.Get<Engine::Label>(Path(row) + "/" + std::string(part)).Text();
    }
    // Reads the part's own active flag, not that of its parents, so a holder counts as shown
    // whatever encloses it.
    bool Shows(std::string_view row, std::string_view part) const { return Find(row, part).IsActiveSelf(); }
    // The search starts at the row's own object and the result is dereferenced at once, so the
    // part must exist.
    Engine::Object& Find(std::string_view row, std::string_view part) const {
        return *list.Get<UIIdleViewBase>(Path(row)).GetObject().Find(part);
    }
    // Takes a nested path such as "BuyHolder/Buy", because the buttons sit inside the holders that
    // are shown or hidden.
    Engine::Button& ButtonOf(std::string_view row, std::string_view part) const {
        return list.Get<Engine::Button>(Path(row) + "/" + std::string(part));
    }
    void Reload(std::string_view row) const { list.Get<UIIdleViewBase>(Path(row)).Reload(); }

    Testing::UpgradeListScene list;
    // The identity under which all three handlers subscribe. It is declared after the scene and so
    // destroyed before it.
    Engine::Tracked listener;
    std::vector<std::string> reports;
    int saveRequests = 0;
};

TEST_F(UpgradeViewsTest, ARowDrawsItsPricesAndOffersTicketsOrAnAdByWhatIsHeld) {
    EXPECT_EQ(Text("Speed", "Title"), "Speed");
    EXPECT_EQ(Text("Backpack", "Title"), "designed") << "a row without a title keeps the designer's";
    EXPECT_EQ(Text("Speed", "Price"), "Free!");
    EXPECT_EQ(Text("Speed", "Badge"), "2");
    EXPECT_EQ(Text("Backpack", "Price"), "$30");
    EXPECT_EQ(Text("Backpack", "TicketPrice"), "2");

    struct Case {
        int tickets;
        bool isRewardedActive, ticketShows, rewardShows;
    };
    // Backpack costs two tickets. With one ticket the ad stands in; with two the ticket wins
    // although ads are on; with one ticket and ads off neither is offered.
    for (const Case& c : {Case{1, true, false, true}, Case{2, true, true, false}, Case{1, false, false, false}}) {
        IdleInventory::SetCurrency(c.tickets, list.run.Ticket());
        RemoteConfigData::Configs().isRewardedActive = c.isRewardedActive;
        Reload("Backpack");
        SCOPED_TRACE(testing::Message() << c.tickets << " tickets, ads " << c.isRewardedActive);
        EXPECT_EQ(Shows("Backpack", "TicketHolder"), c.ticketShows);
        EXPECT_EQ(Shows("Backpack", "RewardHolder"), c.rewardShows);
    }

    // The cases above changed only tickets and the ad flag, so the total is still zero. The 30
    // earned next is exactly the price and enables the button with no Reload.
    EXPECT_FALSE(ButtonOf("Backpack", "BuyHolder/Buy").interactable) << "no money";
    IdleInventory::EarnMoney(30); // Rows listen to the totals themselves.
    EXPECT_TRUE(ButtonOf("Backpack", "BuyHolder/Buy").interactable);
    EXPECT_TRUE(Shows("Farmer", "Unavailable")) << "no farmer is hired";
    EXPECT_FALSE(Shows("Speed", "Unavailable"));

    // Buildings are bought with money alone, so their cards offer neither tickets nor an ad.
    const std::string shed = "PopUps/Upgrade/Window/Tabs/Machine/Rows/Shed";
    EXPECT_EQ(list.Get<Engine::Label>(shed + "/Price").Text(), "$40");
    EXPECT_FALSE(list.Get<UIIdleViewBase>(shed).GetObject().Find("TicketHolder")->IsActiveSelf());
    EXPECT_FALSE(list.Get<UIIdleViewBase>(shed).GetObject().Find("RewardHolder")->IsActiveSelf());
}

// What cannot be paid yet is plainly so: a grey, flat button and a price in the warning colours; the money coming makes
// it the raised green button with the designer's price again.
TEST_F(UpgradeViewsTest, AnUnaffordablePriceIsGreyFlatAndRedUntilTheMoneyComes) {
    // The same image and label are watched through the whole test, and look() reads them afresh on
    // each call.
    const Engine::Image& face = list.Get<Engine::Image>(Path("Backpack") + "/BuyHolder/Buy");
    const Engine::Label& price = list.Get<Engine::Label>(Path("Backpack") + "/Price");
    struct Look {
        bool interactable;
        Color face;
        float lip;
        Color price;
        Color outline;
        // Compares all five members exactly, so one wrong colour or lip height fails the whole
        // look.
        bool operator==(const Look&) const = default;
    };
    const auto look = [&] {
        return Look{ButtonOf("Backpack", "BuyHolder/Buy").interactable, face.color, face.Lip(), price.color,
                    price.OutlineColor()};
    };
    const Look unaffordable{false, *Color::FromHex("#d3c8bd"), 0, *Color::FromHex("#ee4b45"),
                            *Color::FromHex("#8a2438")};
    const Look affordable{true, *Color::FromHex("#62c93f"), 16, *Color::FromHex("#fffcf5"), *Color::FromHex("#256b3a")};

    EXPECT_EQ(look(), unaffordable);
    // Walks the edge of the $30 price: 29 is still too little, one more makes 30 and flips the
    // look, and spending 30 brings it back.
    IdleInventory::EarnMoney(29);
    EXPECT_EQ(look(), unaffordable) << "one short";
    IdleInventory::EarnMoney(1);
    EXPECT_EQ(look(), affordable);
    EXPECT_EQ(price.Text(), "$30");
    IdleInventory::SpendMoney(30);
    EXPECT_EQ(look(), unaffordable);
    // The total is zero again here, so this shows that a free level does not depend on holding
    // money.
    EXPECT_EQ(list.Get<Engine::Label>(Path("Speed") + "/Price").color, affordable.price) << "free is affordable";
}

TEST_F(UpgradeViewsTest, ALineAtItsTopShowsMaxAndOffersNothing) {
    IdleInventory::EarnMoney(30);
    // Backpack has a single level to buy, so this one purchase takes it to the top and uses up the
    // 30.
    ButtonOf("Backpack", "BuyHolder/Buy").onClick();
    EXPECT_EQ(IdleInventory::TotalMoney(), 0);
    EXPECT_EQ(Text("Backpack", "Price"), "MAX");
    EXPECT_EQ(Text("Backpack", "TicketPrice"), "MAX");
    EXPECT_FALSE(Shows("Backpack", "TicketHolder"));
    EXPECT_FALSE(Shows("Backpack", "RewardHolder"));
    // The ticket and reward holders are hidden by now, yet their buttons must be off as well, not
    // merely out of sight.
    for (const char* button : {"BuyHolder/Buy", "TicketHolder/Ticket", "RewardHolder/Reward"})
        EXPECT_FALSE(ButtonOf("Backpack", button).interactable) << button;
    // A finished line has a full progress bar, that is 1.
    EXPECT_FLOAT_EQ(list.Get<UIIdleViewBase>(Path("Backpack")).View()->Progress, 1);
}

TEST_F(UpgradeViewsTest, BuyingALevelRaisesTheFollowingKindFirstAndReportsAFreeLevel) {
    // The level is free, so the click succeeds with no money. The farmer's speed follows the
    // player's and rises with the same click.
    ButtonOf("Speed", "BuyHolder/Buy").onClick();
    EXPECT_EQ(IdleInventory::Characters().at("player")->GetUpgradeBy(CharacterUpgradeType::speed)->level, 1);
    EXPECT_EQ(IdleInventory::Characters().at("farmer")->GetUpgradeBy(CharacterUpgradeType::speed)->level, 1);
    // Two save requests for one click that raised two kinds.
    EXPECT_EQ(saveRequests, 2);
    // Comparing the whole list also shows that the farmer's raise is not reported separately.
    EXPECT_EQ(reports, std::vector<std::string>{"player speed 1 Free"});
    EXPECT_EQ(Text("Speed", "Price"), "$50");

    // Five tickets for the next one; with three, an ad stands in, and a watched ad buys it.
    bool isWatched = false;
    Shared<UpgradeLinks>().displayRewardedAd = [&isWatched](std::function<void(bool)> done) { done(isWatched); };
    // Too few tickets are held, so the press must leave the level at 1.
    ButtonOf("Speed", "TicketHolder/Ticket").onClick();
    EXPECT_EQ(IdleInventory::Characters().at("player")->GetUpgradeBy(CharacterUpgradeType::speed)->level, 1);
    // The ad is shown but not watched to its end, so the callback gets false and nothing is
    // bought.
    ButtonOf("Speed", "RewardHolder/Reward").onClick();
    EXPECT_EQ(IdleInventory::Characters().at("player")->GetUpgradeBy(CharacterUpgradeType::speed)->level, 1);
    isWatched = true;
    ButtonOf("Speed", "RewardHolder/Reward").onClick();
    EXPECT_EQ(IdleInventory::Characters().at("player")->GetUpgradeBy(CharacterUpgradeType::speed)->level, 2);
    EXPECT_EQ(reports.back(), "player speed 2 Rewarded");
    EXPECT_FALSE(ButtonOf("Speed", "RewardHolder/Reward").interactable) << "at the top now";
}

TEST_F(UpgradeViewsTest, TheFirstHireCostsWhatTheWaitingWorkersZoneStillLacks) {
    // Of the first hire's price, 40 already lies in the zone and the row asks for the other 60, so
    // the full price is 100. The link is a plain callback, hence the Reload.
    Shared<UpgradeLinks>().paidIntoHireZone = [](const CharacterItem& kind) { return kind.id == "farmer" ? 40 : 0; };
    Reload("Hire");
    EXPECT_EQ(Text("Hire", "Price"), "$60");

    IdleInventory::EarnMoney(60);
    ButtonOf("Hire", "BuyHolder/Buy").onClick();
    EXPECT_EQ(IdleInventory::Characters().at("farmer")->buyCount, 1);
    EXPECT_EQ(IdleInventory::TotalMoney(), 0);
    EXPECT_EQ(reports, std::vector<std::string>{"hire farmer 1 Currency"});
    // The link still answers 40 for the farmer, yet the second hire shows $200 and not $160: only
    // the first hire is reduced.
    EXPECT_EQ(Text("Hire", "Price"), "$200") << "later hires are priced in full";
    EXPECT_FALSE(Shows("Farmer", "Unavailable")) << "the hired kind's rows open";

    // Three tickets pay for the second hire, and that is the last one the row allows.
    IdleInventory::EarnCurrency(3, list.run.Ticket());
    ButtonOf("Hire", "TicketHolder/Ticket").onClick();
    EXPECT_EQ(IdleInventory::Characters().at("farmer")->buyCount, 2);
    EXPECT_EQ(Text("Hire", "Price"), "MAX");
}

TEST_F(UpgradeViewsTest, ARowWithoutAnItemSaysSo) {
    UIIdleViewBase& row = list.Get<UIIdleViewBase>(Path("Speed"));
    // The cast is unchecked, so the row named here must really be a character upgrade row.
    static_cast<CharacterUpgradeView&>(row).item.idleItem = nullptr;
    EXPECT_THROW(
        {
            try {
                row.Reload();
            } catch (const std::invalid_argument& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("Idle item must be selected."));
                // Thrown on after its message is checked, so that the outer macro can check the
                // type as well.
                throw;
            }
        },
        std::invalid_argument);
}

} // namespace
