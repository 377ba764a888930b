// The prizes that other features hand out through the tap-to-claim window: the grant starts as the window has gone,
// and runs once however often the window is opened and closed again; the money bag pays its whole amount.
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/features/prize_granter.h"
#include "game/features/prizes/moneybag_daily_reward.h"
#include "game/features/prizes/tap_to_claim_pop_up.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

// A canvas with the tap-to-claim window and a prize granter, wired once in the constructor. The
// window is opened through the canvas and closed directly, and frames are stepped by hand, so a
// test can look in while the window is still shrinking.
class TapToClaimTest : public testing::Test {
protected:
    TapToClaimTest() {
        run.UseGameContent();
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Granter", "components": { "PrizeGranter": {} } },
            { "name": "PopUps", "components": { "Canvas": {}, "PopUpCanvas": { "overlayImage": "PopUps/Overlay:Image" } },
              "children": [{ "name": "Overlay", "template": "ui/kit/dim", "active": false },
                           { "name": "TapToClaim", "template": "ui/popups/tap_to_claim_pop_up" }] }
        ])");
        IdleInventory::Instance()->Init();
        canvas = PopUpCanvas::Instance().Get();
        // References first, then Initialize, the same order as a land's wiring.
        canvas->SetReference();
        canvas->Initialize();
        popUp = &ContentWorld::Find("PopUps/TapToClaim").Require<TapToClaimPopUp>();
        granter = PrizeGranter::Instance().Get();
    }

    // The cast drops any part of a frame: 0.3 s is 18 frames, 4 s is 240.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }

    ContentWorld run;
    PopUpCanvas* canvas = nullptr;
    TapToClaimPopUp* popUp = nullptr;
    PrizeGranter* granter = nullptr;
};

TEST_F(TapToClaimTest, TheGrantStartsOnlyOnceTheWindowHasShrunkAwayAndASecondCloseGrantsNothing) {
    // The scene gives the granter no link to the window; it has to find it by itself.
    ASSERT_EQ(granter->GetTapToClaimPopUp(), popUp);
    int grants = 0;
    canvas->OpenPopUp(PopUpTypes::TapToClaimPoUp);
    // The handler holds the local count by reference, so it must not run after the test has ended.
    popUp->onPopUpClosed.Subscribe(granter, [this, &grants] {
        ++grants;
        granter->StartMoneybagReward(100);
    });
    Seconds(0.6f);
    canvas->OpenPopUp(PopUpTypes::TapToClaimPoUp); // Already open: nothing changes.
    EXPECT_TRUE(popUp->IsOpen());

    popUp->ClosePopUp();
    popUp->ClosePopUp();
    // 18 frames after the close the grant is still held back; at 0.3 + 0.4 = 0.7 s it must have
    // come, once for both closes.
    Seconds(0.3f);
    EXPECT_EQ(grants, 0); // Still shrinking.
    Seconds(0.4f);
    EXPECT_EQ(grants, 1);

    // Nothing is subscribed or unsubscribed for this second round, so a count that stays at 1
    // shows that the handler was dropped after its first run.
    canvas->OpenPopUp(PopUpTypes::TapToClaimPoUp);
    Seconds(0.6f);
    popUp->ClosePopUp();
    Seconds(0.7f);
    EXPECT_EQ(grants, 1);
}

TEST_F(TapToClaimTest, AMoneyBagPaysItsWholeAmountWhateverItsSplitAndThenIsGone) {
    for (const int amount : {250, 15, 40}) {
        // Read anew for each amount, because the money of the earlier bags stays in the inventory.
        const int before = IdleInventory::TotalMoney();
        Engine::Object& bag = Engine::LoadAsset<Engine::ObjectTemplate>("prizes/daily_money_bag").Instantiate();
        // Taken while the bag lives. It turns false once the object is gone, whereas the plain
        // reference must not be used after the wait.
        const Engine::Ref<Engine::Object> alive(bag);
        bag.Require<MoneybagDailyReward>().GiveDailyReward(amount);
        Seconds(4);
        EXPECT_EQ(IdleInventory::TotalMoney(), before + amount) << amount;
        EXPECT_FALSE(alive) << amount;
    }
}

} // namespace
