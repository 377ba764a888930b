#include "game/world/storages/grid_storages.h"

#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesToLand = 30; // Past the 0.3 s flights below.

// A shelf and an output grid of three places a metre apart, and four bars to lay.
class GridStoragesTest : public testing::Test {
protected:
    GridStoragesTest() {
        run.UseGameContent();
        const std::string places = R"("gridPlaces": [{ "position": [0, 0, 0] }, { "position": [1, 0, 0] },
            { "position": [2, 0, 0] }], "isRearrangingItems": true)";
        run.Load(fmt::format(R"([
            {{ "name": "Shelf", "components": {{ "InputGridStorage": {{ "currencies": ["currencies/chocolate"],
                "capacity": 4, "slots": ["Shelf/Slot"], {} }} }}, "children": [{{ "name": "Slot" }}] }},
            {{ "name": "Crate", "position": [0, 0, 5], "components": {{ "OutputGridStorage": {{
                "currencies": ["currencies/chocolate"], "capacity": 4, "slots": ["Crate/Slot"], {} }} }},
              "children": [{{ "name": "Slot" }}] }},
            {{ "name": "Bar", "template": "items/chocolate", "position": [0, 0, -4],
              "copies": [[0, 0, -4], [1, 0, -4], [2, 0, -4], [3, 0, -4], [4, 0, -4]] }}
        ])",
                             places, places));
        for (const char* name : {"Bar1", "Bar2", "Bar3", "Bar4", "Bar5"})
            bars.push_back(&ContentWorld::Find(name).Require<ResourceItem>());
    }

    void Lay(Storage& pile, int count) {
        for (int bar = 0; bar < count; ++bar) {
            pile.Start(pile.AddItem(*bars[laid++], 0.3f, ProduceMethod::JumpOut));
            run.Step(kFramesToLand);
        }
    }
    static float X(const ResourceItem& item) { return item.GetObject().LocalPosition().x; }

    ContentWorld run;
    std::vector<ResourceItem*> bars;
    int laid = 0;
};

TEST_F(GridStoragesTest, ItemsGoToThePlacesInTurnAndPastTheLastBackToTheFirst) {
    auto& shelf = ContentWorld::Find("Shelf").Require<InputGridStorage>();
    Lay(shelf, 4);
    ASSERT_EQ(shelf.ItemCount(), 4);
    const std::vector<float> expected{0, 1, 2, 0};
    for (int index = 0; index < 4; ++index)
        EXPECT_NEAR(X(*shelf.Items()[index]), expected[index], 0.01f) << index;
    EXPECT_EQ(shelf.CurrentState(), Storage::State::Full);

    Lay(shelf, 1);
    EXPECT_EQ(shelf.ItemCount(), 4) << "a full grid takes nothing";
    EXPECT_EQ(bars[4]->GetObject().Parent(), nullptr) << "and leaves it where it was";
}

TEST_F(GridStoragesTest, TakingFromAnOutputGridMovesOnlyWhatIsOutOfPlace) {
    auto& crate = ContentWorld::Find("Crate").Require<OutputGridStorage>();
    Lay(crate, 3);
    bars[1]->GetObject().SetLocalPosition(Vec3(1, 0, 0.5f)); // Knocked out of place.
    EXPECT_EQ(crate.TakeLastItem(), bars[2]);
    EXPECT_EQ(bars[2]->GetObject().Parent(), nullptr);
    EXPECT_FALSE(Tweens::IsTweening(bars[0]->GetObject())) << "in place: left alone";
    EXPECT_TRUE(Tweens::IsTweening(bars[1]->GetObject()));
    run.Step(kFramesToLand);
    EXPECT_NEAR(bars[1]->GetObject().LocalPosition().z, 0, 0.01f);
}

} // namespace
