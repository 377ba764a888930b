/*
 * Checks what an item keeps and loses over its life: a worker's claim, its transform after a trip
 * through the pool, and the height it takes up in a stack. Each test builds its own carry fixture
 * and spawns items through it, so no claim or pose passes from one test to the next.
 */
#include "engine/models/model_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "tests/support/carry_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;
using Testing::CarryFixture;
using Testing::ContentWorld;

TEST(ResourceItemTest, OneWorkerAtATimeMayClaimAnItemAndPickingItUpEndsTheClaim) {
    CarryFixture carry;
    Character& worker = carry.Carrier();
    ResourceItem& garbage = carry.Spawn("garbage");

    EXPECT_TRUE(garbage.Claim(worker));
    EXPECT_FALSE(garbage.Claim(worker)) << "not even the claimer twice";
    EXPECT_EQ(garbage.Claimer(), &worker);

    // The claim ends as a result of the pick-up, so a refused item would make the checks below
    // meaningless. With the claim gone, even its former holder cannot complete it.
    ASSERT_TRUE(carry.Stack(StackPlaces::Garbage).TryAddItem(garbage));
    EXPECT_FALSE(garbage.IsClaimed());
    EXPECT_FALSE(garbage.CompleteClaim(worker));
}

TEST(ResourceItemTest, ItComesBackFromThePoolAsItWasMade) {
    CarryFixture carry;
    ResourceItem& item = carry.Spawn("milk");
    Engine::Object& object = item.GetObject();
    const Engine::Vec3 scale = object.LocalScale();
    // Scale, parent and rotation are all spoiled before the despawn, so that each has something to
    // be restored from.
    object.SetLocalScale(0);
    object.SetParent(&ContentWorld::Find("Carrier/Front"));
    object.SetLocalRotation(Engine::FromEuler({0, 90, 0}));
    Engine::Pool::Despawn(item);

    ResourceItem& again = carry.Spawn("milk", {1, 0, 1});
    // The checks below read the first object, so they say something about the respawned item only
    // if the pool gave the same one back.
    ASSERT_EQ(&again, &item);
    EXPECT_EQ(object.LocalScale(), scale);
    EXPECT_EQ(object.Parent(), nullptr);
    EXPECT_EQ(object.Rotation(), Engine::kNoRotation);
}

TEST(ResourceItemTest, WithoutACustomSizeItStacksByTheHeightOfItsModel) {
    CarryFixture carry(CarryFixture::Setup{.prepare = [](ContentWorld& run) {
        // The item written next has no custom size, so its height can come only from this box, 0.4
        // high.
        run.Write("models/brick.json",
                  R"({ "type": "Model", "shapes": [{ "box": [0.3, 0.4, 0.3], "on": [0, 0, 0] }] })");
        run.Write("items/chocolate.json", R"({ "name": "Brick",
            "components": { "ResourceItem": { "currency": "currencies/chocolate", "pickable": true, "model": "Model" } },
            "children": [{ "name": "Model", "components": { "ModelRenderer": { "model": "models/brick" } } }] })");
    }});
    ResourceItem& lower = carry.Spawn("chocolate");
    ResourceItem& upper = carry.Spawn("chocolate");
    EXPECT_NEAR(lower.Height(), 0.4f, 1e-4f);
    carry.Front().TryAddItem(lower);
    carry.Front().TryAddItem(upper);
    carry.run.Step(CarryFixture::kFramesToSettle);
    // The difference is compared, not the two places, so the result does not depend on where the
    // tower's bottom lies.
    EXPECT_NEAR(upper.GetObject().LocalPosition().y - lower.GetObject().LocalPosition().y, 0.4f, 1e-4f);
    EXPECT_EQ(lower.model->GetObject().LocalScale(), Engine::Vec3(1)) << "its landing squash is over";
}

} // namespace
