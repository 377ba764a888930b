/*
 * Loads a customer box and three bars from the game's content, then steps the scene by hand to
 * watch the box's timed movements. One test hands bars over and checks where they land, how large
 * they are and what clearing does to them; the other reverses the flaps while they are still
 * opening. The results are read from the scene objects, so enough frames must run before each
 * check.
 */
#include "game/world/stands/crunda_customer_box.h"

#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "framework/idle/economy/idle_inventory.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr float kFrame = 1.0f / 60;

class CrundaCustomerBoxTest : public testing::Test {
protected:
    CrundaCustomerBoxTest() {
        run.UseGameContent();
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Box", "template": "items/crunda_box" },
            { "name": "Bar", "template": "items/chocolate", "copies": [[4, 0, 0], [5, 0, 0], [6, 0, 0]] }
        ])");
        IdleInventory::Instance()->Init();
        box = &ContentWorld::Find("Box").Require<CrundaCustomerBox>();
    }

    // Local turn about Z in degrees, 0 when shut. The sign gives the direction, hence the std::abs
    // where the size alone matters.
    float FlapAngle(std::size_t flap) const {
        return glm::degrees(glm::eulerAngles(box->boxCaps[flap].cap->LocalRotation()).z);
    }

    ContentWorld run;
    CrundaCustomerBox* box = nullptr;
};

TEST_F(CrundaCustomerBoxTest, GoodsGoToItsPlacesSmallerAndBackToTheirPoolWhenCleared) {
    std::vector<Object*> bars;
    for (const char* name : {"Bar1", "Bar2", "Bar3"}) {
        bars.push_back(&ContentWorld::Find(name));
        box->AddProduct(bars.back()->Require<ResourceItem>());
    }
    // The cast drops a partial frame, so this runs for up to half a second, which must cover the
    // flight and the shrinking.
    run.Step(static_cast<int>(0.5f / kFrame), kFrame);
    ASSERT_EQ(box->Products().size(), 3u);
    for (Object* bar : bars) {
        EXPECT_NE(std::ranges::find(box->productPlaces, bar->Parent(), &Ref<Object>::Get), box->productPlaces.end());
        EXPECT_NEAR(bar->LocalScale().x, CrundaCustomerBox::kProductScale, 1e-3f);
        EXPECT_NEAR(glm::length(bar->LocalPosition()), 0, 1e-3f) << "it landed on its place";
    }
    box->ClearProducts();
    EXPECT_TRUE(box->Products().empty());
    for (Object* bar : bars)
        EXPECT_FALSE(bar->IsActive()) << "back in its pool";
}

TEST_F(CrundaCustomerBoxTest, ClosingAtOnceAfterOpeningEndsShut) {
    box->OpenBox();
    run.Step(3, kFrame);
    EXPECT_GT(std::abs(FlapAngle(0)), 5) << "the flaps swing open";
    box->CloseBox();
    run.Step(static_cast<int>(0.25f / kFrame), kFrame);
    for (std::size_t flap = 0; flap < box->boxCaps.size(); ++flap)
        EXPECT_NEAR(FlapAngle(flap), 0, 0.5f) << flap;
}

} // namespace
