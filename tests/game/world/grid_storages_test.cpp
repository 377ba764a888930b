/*
 * Lays pieces one at a time into grid storages and checks which place each one takes. The shelf
 * gives its places out in turn, the crate shifts a stray item back into line after a removal, and
 * the trough remembers for each place whether it is taken and leaves its other pieces where they
 * lie. Each laid piece gets frames to land before positions are read.
 */
#include "game/world/storages/chicken_trough.h"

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
        // Capacity 4 over three places makes the fourth bar share a place with the first, which
        // the turn order test relies on.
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

    // What AddItem returns is run by the pile through Start, and the steps let one bar land before
    // the next sets out. laid carries on from call to call, so Lay(shelf, 1) after Lay(shelf, 4)
    // offers bars[4]; a test must not ask for more than the five bars there are.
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
    // The place is the item's index modulo 3, so index 3 returns to X = 0.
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
    // Half a metre off along Z, while bars[0] stays in line; this difference decides which of them
    // is moved.
    bars[1]->GetObject().SetLocalPosition(Vec3(1, 0, 0.5f)); // Knocked out of place.
    EXPECT_EQ(crate.TakeLastItem(), bars[2]);
    EXPECT_EQ(bars[2]->GetObject().Parent(), nullptr);
    EXPECT_FALSE(Tweens::IsTweening(bars[0]->GetObject())) << "in place: left alone";
    EXPECT_TRUE(Tweens::IsTweening(bars[1]->GetObject()));
    run.Step(kFramesToLand);
    EXPECT_NEAR(bars[1]->GetObject().LocalPosition().z, 0, 0.01f);
}

// A coop's trough of two rows of nine, a metre apart each way, that takes four pieces. The second row's place in
// column 2 is marked taken from the start, as if a piece lay there.
constexpr int kTakenPlace = ChickenInputGridStorage::kColumns + 2;

class ChickenGridTest : public testing::Test {
protected:
    ChickenGridTest() {
        run.UseGameContent();
        std::string places;
        // Indices 0 to 8 are the first row and 9 to 17 the second: X is index % 9 and Z is index /
        // 9. kTakenPlace is 9 + 2 = 11, so the place at (2, 0, 1) starts unavailable.
        for (int index = 0; index < 2 * ChickenInputGridStorage::kColumns; ++index)
            places += fmt::format(R"({}{{ "position": [{}, 0, {}], "isAvailable": {} }})", index == 0 ? "" : ", ",
                                  index % ChickenInputGridStorage::kColumns, index / ChickenInputGridStorage::kColumns,
                                  index != kTakenPlace);
        run.Load(fmt::format(R"([
            {{ "name": "Trough", "position": [0, 0, 10], "components": {{ "ChickenInputGridStorage": {{
                "currencies": ["currencies/chocolate"], "capacity": 4, "slots": ["Trough/Slot"], "gridPlaces": [{}] }} }},
              "children": [{{ "name": "Slot" }}] }},
            {{ "name": "Corn", "template": "items/chocolate", "copies": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0], [4, 0, 0]] }}
        ])",
                             places));
        trough = &ContentWorld::Find("Trough").Require<ChickenInputGridStorage>();
        for (const char* name : {"Corn1", "Corn2", "Corn3", "Corn4", "Corn5"})
            corn.push_back(&ContentWorld::Find(name).Require<ResourceItem>());
    }

    void Lay(ResourceItem& piece) {
        trough->Start(trough->AddItem(piece, 0.3f, ProduceMethod::JumpOut));
        run.Step(kFramesToLand);
    }
    // Where a piece lies, in the trough's places.
    static Vec3 Place(const ResourceItem& piece) { return piece.GetObject().Position() - Vec3(0, 0, 10); }

    ContentWorld run;
    ChickenInputGridStorage* trough = nullptr;
    std::vector<ResourceItem*> corn;
};

TEST_F(ChickenGridTest, APieceTakesTheFirstFreePlaceAndKeepsItUntilItIsEaten) {
    for (int piece = 0; piece < 3; ++piece)
        Lay(*corn[piece]);
    for (int piece = 0; piece < 3; ++piece)
        EXPECT_NEAR(glm::distance(Place(*corn[piece]), Vec3(piece, 0, 0)), 0, 0.01f) << piece;
    EXPECT_NEAR(ToEuler(corn[0]->GetObject().LocalRotation()).y, 90, 0.1f);

    // Taking by place number frees that place: 3 pieces become 2, and the next one laid goes to
    // place 1, the lowest free number, and not to 3 behind the others.
    EXPECT_EQ(trough->GetItemFromGrid(1), corn[1]);
    EXPECT_EQ(trough->ItemCount(), 2);
    Lay(*corn[3]);
    EXPECT_NEAR(glm::distance(Place(*corn[3]), Vec3(1, 0, 0)), 0, 0.01f) << "into the eaten piece's place";
    EXPECT_NEAR(glm::distance(Place(*corn[2]), Vec3(2, 0, 0)), 0, 0.01f) << "the others stay put";

    // A piece that was taken can be laid again, and here makes the fourth. The next is refused by
    // the capacity of 4, though most of the 18 places are still free.
    Lay(*corn[1]);
    Lay(*corn[4]);
    EXPECT_EQ(trough->ItemCount(), 4) << "a full trough takes nothing";
    EXPECT_EQ(corn[4]->GetObject().Parent(), nullptr);
}

TEST_F(ChickenGridTest, AChickenLooksDownItsOwnColumnInPlaceOrder) {
    EXPECT_EQ(trough->GetIndexInTargetColumn(3), std::nullopt) << "nothing in column 3";
    // The answer comes from the taken mark, with no piece in the trough at all.
    EXPECT_EQ(trough->GetIndexInTargetColumn(2), kTakenPlace) << "the second row's piece of column 2";
    for (int piece = 0; piece < 3; ++piece)
        Lay(*corn[piece]);
    // Column 2 holds places 2 and 11, both taken now. The lower number wins, and once place 2 is
    // emptied the search goes on to 11.
    EXPECT_EQ(trough->GetIndexInTargetColumn(2), 2) << "the first row comes first";
    trough->GetItemFromGrid(2);
    EXPECT_EQ(trough->GetIndexInTargetColumn(2), kTakenPlace);
    EXPECT_EQ(trough->GetAvailableGridPlace(), 2);
}

// Two hens of one column both choose the same piece before either has taken it: the second comes away with nothing,
// and a piece laid on the freed place meanwhile is the only thing left to take there.
TEST_F(ChickenGridTest, APieceTakenFromItsPlaceCannotBeTakenAgain) {
    Lay(*corn[0]);
    EXPECT_EQ(trough->GetItemFromGrid(0), corn[0]);
    // A second take returns null and leaves the count at 0, so callers have to expect null.
    EXPECT_EQ(trough->GetItemFromGrid(0), nullptr) << "eaten once";
    EXPECT_EQ(trough->ItemCount(), 0);

    // Place 0 is the first free one again, so the new piece lands there and can be taken once.
    Lay(*corn[1]);
    EXPECT_EQ(trough->GetItemFromGrid(0), corn[1]);
    EXPECT_EQ(trough->GetItemFromGrid(0), nullptr);
}

} // namespace
