/*
 * Checks how the table manager picks a chair and how the stand manager picks a stand, using stub
 * components whose state the tests set directly. The managers gather the stubs in SetReferences,
 * so the stubs must exist before that call. Each choice then follows the stubs' current fields,
 * which lets a test change them between two calls and compare the answers.
 */
#include "engine/scene/object.h"
#include "game/lands/product_stand_manager.h"
#include "game/lands/table_manager.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using Game::SoldItemType;
using Game::TableOccupancy;

class StubTable : public Engine::Component, public Game::ISeatingTable {
public:
    bool isUnlocked = true;
    bool isDirty = false;
    int seated = 0;
    int chairs = 4;

    void Initialize(Game::TableManager&) override {}
    bool IsUnlocked() const override { return isUnlocked; }
    bool IsDirty() const override { return isDirty; }
    TableOccupancy Occupancy() const override {
        // With 4 chairs, 0 seated is empty, 1 to 3 partly seated and 4 full. Reservations do not
        // count here, so a table with reserved chairs alone still reads as empty.
        return seated == 0       ? TableOccupancy::Empty
               : seated < chairs ? TableOccupancy::PartiallySeated
                                 : TableOccupancy::FullySeated;
    }
    // A chair is taken as soon as it is handed out, though nobody sits on it yet. The table's own
    // object stands for the chair, so the result tells a test which table was chosen.
    Engine::Object* GetAvailableChair() override {
        if (_reserved + seated >= chairs)
            return nullptr;
        ++_reserved;
        return &GetObject();
    }

private:
    int _reserved = 0;
};

class StubStand : public Engine::Component, public Game::IProductStand {
public:
    int products = 0;
    int people = 0;
    bool isUnlocked = true;
    bool hasRoom = true;
    Game::SoldItemType kind = Game::SoldItemType::Crunda;

    void SetManager(Game::ProductStandManager&) override {}
    bool IsUnlocked() const override { return isUnlocked; }
    int ProductCountOnStand() const override { return products; }
    int PeopleCountOnStandPlace() const override { return people; }
    bool IsAnyStandPlaceAvailable() const override { return hasRoom; }
    Game::SoldItemType SoldItemType() const override { return kind; }
};

template <class T>
T& Add(std::string name) {
    return Engine::Object::Create(std::move(name)).Add<T>();
}

struct Tables : testing::Test {
    Tables() : a(Add<StubTable>("A")), b(Add<StubTable>("B")), c(Add<StubTable>("C")) {
        b.seated = 1;
        c.seated = 4;
    }

    // Each call makes a new manager, but the reservations live in the tables and so carry over to
    // the next call.
    const Engine::Object* Seat() {
        auto& manager = Add<Game::TableManager>("Tables");
        manager.SetReferences();
        Engine::Object* chair = nullptr;
        Game::ISeatingTable* table = nullptr;
        return manager.GetAvailableTableAndChair(chair, table) ? chair : nullptr;
    }

    // Declared before the tables, so the world exists when the constructor adds them to it.
    Testing::TestWorld run;
    StubTable& a;
    StubTable& b;
    StubTable& c;
};

TEST_F(Tables, FillATableThatSeatsSomeoneBeforeAnEmptyOne) {
    EXPECT_EQ(Seat(), &b.GetObject());
    // With B passed over as dirty, the empty A comes next. C has 4 of 4 seated, so once A is
    // locked no table is left.
    b.isDirty = true;
    EXPECT_EQ(Seat(), &a.GetObject());
    a.isUnlocked = false;
    EXPECT_EQ(Seat(), nullptr);
}

TEST_F(Tables, ReserveTheChairTheyHandOut) {
    b.seated = 3; // One chair left, then none.
    a.isUnlocked = false;
    EXPECT_EQ(Seat(), &b.GetObject());
    EXPECT_EQ(Seat(), nullptr);
}

struct Stands : testing::Test {
    Stands() : first(Add<StubStand>("First")), second(Add<StubStand>("Second")), third(Add<StubStand>("Third")) {
        first.products = 3;
        second.products = 1;
        third.products = 1;
        second.kind = SoldItemType::Cupcake;
        manager.SetReferences();
    }

    Testing::TestWorld run;
    StubStand& first;
    StubStand& second;
    StubStand& third;
    // Members are built in the order they are declared: the manager comes after the three stands,
    // and SetReferences runs after them all.
    Game::ProductStandManager& manager = Add<Game::ProductStandManager>("Stands");
};

TEST_F(Stands, ChooseAmongTheLeastFilledTheMostCrowded) {
    // Second and third tie at 1 product, so 2 people against 0 decide for the third.
    third.people = 2;
    EXPECT_EQ(manager.LeastFilledProductStand(), &third);
    third.hasRoom = false;
    EXPECT_EQ(manager.LeastFilledProductStand(), &second);
    // A stand without room is passed over but still counts as active.
    EXPECT_EQ(manager.GetActiveStandCount(), 3);
}

TEST_F(Stands, SkipTheKindsACustomerHasBought) {
    Game::IProductStand* chosen = nullptr;
    // Crunda is the stubs' default kind, so this rules out the first and the third.
    EXPECT_TRUE(manager.GetLeastFilledProductStandExcluding({SoldItemType::Crunda}, chosen));
    EXPECT_EQ(chosen, &second);
    // The pointer still holds the second stand here; a search that fails must clear it.
    EXPECT_FALSE(manager.GetLeastFilledProductStandExcluding({SoldItemType::Crunda, SoldItemType::Cupcake}, chosen));
    EXPECT_EQ(chosen, nullptr);
}

TEST_F(Stands, OfferNoneWhenNoOpenStandHasRoom) {
    for (StubStand* stand : {&first, &second, &third})
        stand->hasRoom = false;
    EXPECT_FALSE(manager.IsAnyProductStandAvailable());
    EXPECT_EQ(manager.RandomProductStand(), nullptr);
    EXPECT_EQ(manager.RandomEmptyProductStand(), nullptr);
    EXPECT_EQ(manager.LeastFilledProductStand(), nullptr);
}

} // namespace
