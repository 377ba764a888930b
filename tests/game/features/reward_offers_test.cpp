/*
 * Steps a small scene frame by frame and checks when an offer's object is shown, where it stands
 * and what is remembered of it. Nothing appears until OnOnboardingDone is called; after that the
 * manager's timers run with the frames, and a test plays the opening or closing of an offer's
 * window by calling its popup handlers. Both managers in the scene use one saved record, so the
 * second, switched on late, plays the restart.
 */
#include "engine/scene/object.h"
#include "framework/core/saves/idle_files.h"
#include "framework/core/saves/saves.h"
#include "game/features/shop/reward_offers.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// A money bag that shows 5 s after the onboarding for 60 s and returns 10 s after each appearance, a hoverboard that
// simply shows, and two spawn points. There is no camera rig, so a first appearance only marks its kind.
class RewardOffersTest : public testing::Test {
protected:
    void SetUp() override {
        run.UseGameContent();
        run.Load(R"([
            { "name": "Offers", "components": { "RewardOfferManager": {
                "spawnPoints": ["A", "B"],
                "rewardOffers": {
                    "MoneyBag": { "spawnDuration": 5, "repeatDuration": 10, "gameObject": "Bag" },
                    "Hoverboard": { "isNoneConsumable": true, "gameObject": "Board" } } } } },
            { "name": "A", "position": [4, 0, 0] },
            { "name": "B", "position": [-4, 0, 2] },
            { "name": "Bag", "position": [0, 1, 0] },
            { "name": "Board", "active": false },
            // The same manager after a restart: it reads the record as it starts.
            { "name": "Restarted", "active": false, "components": { "RewardOfferManager": {
                "rewardOffers": { "MoneyBag": { "gameObject": "Bag" } } } } }
        ])");
        run.Step();
        offers = &ContentWorld::Find("Offers").Require<RewardOfferManager>();
        bag = &ContentWorld::Find("Bag");
    }
    // The added half makes the cast round to the nearest frame, at 60 a second: 5.1 s gives 306.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * 60 + 0.5f)); }

    ContentWorld run;
    RewardOfferManager* offers = nullptr;
    Object* bag = nullptr;
};

TEST_F(RewardOffersTest, NothingCyclesBeforeTheOnboardingIsDone) {
    // The scene leaves Bag active, so it is the manager that has hidden it by now. The 30 s that
    // follow would have shown it again if its 5 s delay were running.
    EXPECT_FALSE(bag->IsActiveSelf());
    Seconds(30);
    EXPECT_FALSE(bag->IsActiveSelf());
    EXPECT_FALSE(ContentWorld::Find("Board").IsActiveSelf());
}

TEST_F(RewardOffersTest, AConsumableOfferComesAndGoesAlternatingItsPointsAtItsOwnHeight) {
    offers->OnOnboardingDone();
    EXPECT_TRUE(ContentWorld::Find("Board").IsActiveSelf());
    // Counted from the onboarding, the bag shows at 5 s, hides at 65, shows at 75, hides at 135
    // and shows at 145. The checks come 0.1 s after such a change: 5.1, 65.1, 75.1 and 145.1.
    Seconds(5.1f);
    ASSERT_TRUE(bag->IsActiveSelf());
    const Vec3 first = bag->Position();
    // Both points lie at height 0, so the 1 is the bag's own.
    EXPECT_FLOAT_EQ(first.y, 1);
    Seconds(60);
    EXPECT_FALSE(bag->IsActiveSelf());
    Seconds(10);
    ASSERT_TRUE(bag->IsActiveSelf());
    EXPECT_NE(bag->Position().x, first.x) << "two points take turns";
    Seconds(70);
    EXPECT_FLOAT_EQ(bag->Position().x, first.x);
}

TEST_F(RewardOffersTest, WhileItsWindowIsUpTheOfferIsNeitherShownNorHidden) {
    offers->OnOnboardingDone();
    offers->Offer(RewardOfferType::MoneyBag)->OnPopupDidShow();
    Seconds(5.1f);
    EXPECT_FALSE(bag->IsActiveSelf());
    offers->Offer(RewardOfferType::MoneyBag)->OnPopupDidHide();
    Seconds(70);
    ASSERT_TRUE(bag->IsActiveSelf()) << "the cycle ran on meanwhile";
    offers->Offer(RewardOfferType::MoneyBag)->OnPopupDidShow();
    // This ends at 135.1 s, just past the hiding due at 135, which the open window holds back.
    Seconds(60);
    EXPECT_TRUE(bag->IsActiveSelf());
}

TEST_F(RewardOffersTest, AKindShownOnceIsRememberedAcrossARestart) {
    EXPECT_FALSE(offers->PersistData().at(RewardOfferType::MoneyBag).didCamTransitionShown);
    offers->OnOnboardingDone();
    EXPECT_TRUE(offers->PersistData().at(RewardOfferType::Hoverboard).didCamTransitionShown);
    Seconds(5.1f);
    EXPECT_TRUE(offers->PersistData().at(RewardOfferType::MoneyBag).didCamTransitionShown);
    EXPECT_TRUE(Saves::KeyExists(RewardOfferManager::kSaveKey, IdleFiles::GetFilePathBy(IdleFiles::Type::Offers)));
    // Switched on only now, so that it starts after the first manager has written the record.
    ContentWorld::Find("Restarted").SetActive(true);
    run.Step();
    const auto& restarted = ContentWorld::Find("Restarted").Require<RewardOfferManager>().PersistData();
    EXPECT_TRUE(restarted.at(RewardOfferType::MoneyBag).didCamTransitionShown);
    EXPECT_FALSE(restarted.at(RewardOfferType::Cashier).didCamTransitionShown);
}

} // namespace
