#include "game/workers/fields/corn_field.h"

#include "engine/scene/object.h"
#include "game/world/items/collectable_item.h"
#include "tests/game/workers/corn_bed.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;
constexpr float kWholeBed = 10; // A reach that takes every plant in one pass.

// A 4 by 4 m bed of 5 by 5 plants a metre apart, on no walkable ground, so the cobs land where they are thrown.
class CornFieldTest : public testing::Test {
protected:
    // A world of its own each time, since the yield is an asset that a world reads once.
    void Make(int cobs) {
        world.reset();
        world = std::make_unique<ContentWorld>();
        ContentWorld& run = *world;
        run.UseGameContent();
        Testing::WriteCornBed(run, cobs);
        run.Load(R"([{ "name": "Bed", "template": "test_corn_bed", "position": [2, 0, 2] }, { "name": "Walker" }])");
        Step();
        field = &ContentWorld::Find("Bed").Require<CornField>();
    }

    CornProgressHandler& Grid() const { return field->GetCornProgressHandler(); }
    FieldSpawnHandler& Spawner() const { return field->GetFieldSpawnHandler(); }
    void Seconds(float seconds) { world->Step(static_cast<int>(seconds * kFramesPerSecond)); }
    void Step() { world->Step(); }
    void Slash(Vec3 point, float reach = 1.1f) { Grid().UpdateAfterCut(point, {0, 0, 0.7f}, reach); }
    float PlantScale(std::size_t index) const { return Grid().CutableCorns().at(index).cutableCorn->LocalScale().x; }

    // As a stack takes it: the stack announces the pick-up, then the item does as it changes state.
    static void PickUp(CollectableItem& item) {
        item.onPickedUp(item);
        item.SetCurrentState(ResourceItem::State::Collected);
    }
    void PickUp(int count) {
        for (int taken = 0; taken < count; ++taken)
            PickUp(*Spawner().SpawnedCollectableItems().front());
    }

    std::unique_ptr<ContentWorld> world;
    CornField* field = nullptr;
};

TEST_F(CornFieldTest, EachPlantStandsOnItsPointAndASlashCountsWhatItCutsAtOnce) {
    Make(10);
    ASSERT_EQ(Grid().CutableCorns().size(), 25u);
    EXPECT_NEAR(glm::distance(Grid().CutableCorns()[7].cutableCorn->Position(), Grid().CutablePositions()[7].position),
                0, 1e-4f);

    std::vector<float> reports;
    Grid().onProgressChanged.Subscribe(field, [&reports](Vec3, Vec3, float ratio) { reports.push_back(ratio); });
    Slash({0, 0, 0}); // Takes the point there and its two neighbours a metre off.
    Slash({0, 0, 0});
    EXPECT_EQ(reports, std::vector<float>({12, 12})) << "a slash reports, however little it adds";
    Seconds(0.3f);
    EXPECT_NEAR(PlantScale(0), 0, 1e-4f) << "cut plants shrink away";
    EXPECT_NEAR(PlantScale(2), 1, 1e-4f);

    Slash({2, 0, 2}, kWholeBed);
    EXPECT_FLOAT_EQ(reports.back(), 100) << "a bed cut through reads 100, not more";
    EXPECT_FALSE(Grid().HasAnyCutableGrass());
}

// Steps of 100 / N add up to a little more than 100 for some N, and a bed cut through with fewer slashes than N
// never asks for the rest: either way it would never regrow. Cut through, it throws all it owes at once.
TEST_F(CornFieldTest, ABedCutThroughThrowsEveryCobItOwesAndRegrowsOnceTheyArePickedUp) {
    for (const int cobs : {45, 85, 90, 91, 93, 30}) {
        SCOPED_TRACE(cobs);
        Make(cobs);
        Slash({2, 0, 2}, kWholeBed);
        EXPECT_EQ(Spawner().CurrentSpawnCount(), cobs);
        Slash({2, 0, 2}, kWholeBed);
        EXPECT_EQ(Spawner().CurrentSpawnCount(), cobs) << "and no more";

        Seconds(1.2f);
        PickUp(cobs - CornSpawnHandler::kLeftOverCobs);
        Step();
        EXPECT_FALSE(field->IsCutable()) << "regrowing";
        Seconds(1.7f);
        EXPECT_TRUE(field->IsCutable());
        EXPECT_TRUE(Grid().HasAnyCutableGrass());
        EXPECT_EQ(Spawner().CurrentSpawnCount(), 0);
        EXPECT_NEAR(PlantScale(24), 1, 1e-4f);
        EXPECT_TRUE(world->TakeErrors().empty());
    }
}

TEST_F(CornFieldTest, ItRegrowsWithSixCobsLeftAndThoseLeftOverStartNoSecondRegrowth) {
    Make(10);
    Slash({1, 0, 1}, 1.5f);
    EXPECT_EQ(Spawner().CurrentSpawnCount(), 1) << "36 percent, but one cob a report";
    EXPECT_EQ(Spawner().SpawnedCollectableItems().size(), 1u) << "listed as it is thrown";

    Slash({2, 0, 2}, kWholeBed);
    Seconds(1.2f);
    PickUp(3);
    EXPECT_TRUE(field->IsCutable()) << "seven lie out";
    PickUp(1);
    Step();
    EXPECT_FALSE(field->IsCutable());
    Seconds(1.7f);
    ASSERT_TRUE(field->IsCutable());
    EXPECT_EQ(Spawner().SpawnedCollectableItems().size(), 6u) << "the left-overs stay listed";
    PickUp(6);
    Step();
    EXPECT_TRUE(field->IsCutable());
}

TEST_F(CornFieldTest, ASlashKnocksThePlantsAheadForwardAndACharacterInsideBendsThemAway) {
    Make(10);
    Object& character = ContentWorld::Find("Walker");
    character.SetPosition({2, 0, -0.2f}); // Facing +Z, just south of the row at z = 0.
    CornFieldPushEffect& push = field->GetCornFieldPushEffect();
    push.PushForward(character);
    const Quat knocked = glm::angleAxis(glm::radians(CornFieldPushEffect::kSlashDegrees), kRight);
    for (const std::size_t ahead : {2, 7}) // At (2, 0, 0) and (2, 0, 1).
        EXPECT_NEAR(glm::dot(push.TargetQuaternions()[ahead], knocked), 1, 1e-4f) << ahead;
    EXPECT_NEAR(glm::dot(push.TargetQuaternions()[22], kNoRotation), 1, 1e-4f) << "far off";

    // Standing just west of the plant at (1, 0, 2), the walker bends it east, away from itself.
    character.SetPosition({0.4f, 0, 2});
    push.AddCharacter(character);
    Seconds(1);
    const Vec3 top = Grid().CutableCorns()[11].cutableCorn->Rotation() * kUp;
    EXPECT_GT(top.x, 0.05f);
}

} // namespace
