/*
 * Exercises the claim life cycle of a dropped resource item, with two characters competing for one
 * sheaf of grass. A successful claim locks out the other character until the holder completes it
 * or a reset clears it, and either way the item can then be claimed again. The fixture builds the
 * scene first and then looks up the characters and spawns the item that the tests share.
 */
#include "framework/idle/characters/character.h"
#include "framework/idle/items/resource_item.h"
#include "tests/support/carry_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;
using Testing::CarryFixture;
using Testing::ContentWorld;

// Two workers after the same sheaf.
class ClaimTest : public testing::Test {
protected:
    // The raw string opens with a comma because the Rival is spliced in after objects that the
    // fixture already lists.
    CarryFixture carry{{.extraObjects = R"(,
        { "name": "Rival", "components": { "Character": { "characterType": "AI" },
                                           "CustomerBrain": { "characterItem": "characters/carrier" },
                                           "WorkerStackHandler": { "economyCurrency": "currencies/money", "stackGenerators": [
                                               { "stackPlaces": "WorkerBack", "stackTransform": "Rival",
                                                 "collectableItems": ["currencies/grass"] }] } } })"}};
    Character& worker = carry.Carrier();
    // Members initialise in declaration order, so carry must stay above this lookup.
    Character& rival = ContentWorld::Find("Rival").Require<Character>();
    ResourceItem& grass = carry.Spawn("grass");
};

TEST_F(ClaimTest, OnlyTheHolderCompletesAClaimAndTheRivalCannotTakeIt) {
    ASSERT_TRUE(grass.Claim(worker));
    EXPECT_FALSE(grass.Claim(rival));
    EXPECT_FALSE(grass.CompleteClaim(rival));
    EXPECT_EQ(grass.Claimer(), &worker);

    EXPECT_TRUE(grass.CompleteClaim(worker));
    EXPECT_FALSE(grass.IsClaimed());
    EXPECT_EQ(grass.Claimer(), nullptr);
    EXPECT_TRUE(grass.Claim(rival)) << "free again for anyone";
}

TEST_F(ClaimTest, AResetClearsAClaimWhoeverHoldsIt) {
    ASSERT_TRUE(grass.Claim(rival));
    grass.ResetClaimStatus();
    EXPECT_FALSE(grass.IsClaimed());
    EXPECT_FALSE(grass.CompleteClaim(rival));
    EXPECT_TRUE(grass.Claim(worker));
}

} // namespace
