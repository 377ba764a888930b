#include "game/workers/fields/grass_field.h"

#include "engine/effects/paint_mask.h"
#include "engine/scene/object.h"
#include "game/world/items/collectable_item.h"
#include "tests/game/workers/grass_bed.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

// A field of 4 by 4 m sampled as 5 by 5 points a metre apart, which throws out four bundles of grass a mowing. It
// stands on no walkable ground, so the bundles land where they are thrown.
class GrassFieldTest : public testing::Test {
protected:
    GrassFieldTest() {
        run.UseGameContent();
        Testing::WriteGrassBed(run);
        run.Load(R"([
            { "name": "Bed", "template": "test_grass_bed", "position": [2, 0, 2] },
            { "name": "Cutter" }
        ])");
        run.Step();
        field = &ContentWorld::Find("Bed").Require<GrassField>();
        cutter = &ContentWorld::Find("Cutter");
    }

    FieldProgressHandler& Grid() const { return field->GetFieldProgressHandler(); }
    FieldSpawnHandler& Spawner() const { return field->GetFieldSpawnHandler(); }
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }

    // One pass of a cutter at each point, as the physics steps of a walk would make them.
    void CutAt(std::initializer_list<Vec3> points) {
        for (const Vec3& point : points) {
            cutter->SetPosition(point);
            Grid().UpdateAfterCut(*cutter);
        }
    }

    void CutEverything() {
        for (int x = 0; x <= 4; ++x)
            for (int z = 0; z <= 4; ++z)
                CutAt({{float(x), 0, float(z)}});
        CutAt({{0, 0, 0}}); // Counts the points of the last pass.
    }

    // As a stack takes it: the stack announces the pick-up, then the item does as it changes state.
    static void PickUp(CollectableItem& item) {
        item.onPickedUp(item);
        item.SetCurrentState(ResourceItem::State::Collected);
    }

    ContentWorld run;
    GrassField* field = nullptr;
    Object* cutter = nullptr;
};

TEST_F(GrassFieldTest, APassCountsTheCutsOfThePassesBeforeItAndACutThroughFieldReads102) {
    EXPECT_EQ(Grid().CutablePositions().size(), 25u);

    CutAt({{0, 0, 0}});
    EXPECT_FLOAT_EQ(Grid().ProgressRatio(), 0) << "the point cut in this pass counts from the next";
    CutAt({{0, 0, 0}});
    EXPECT_FLOAT_EQ(Grid().ProgressRatio(), 4) << "1 of 25";
    // Within a metre means under a metre: the neighbours a metre away stand.
    EXPECT_FALSE(Grid().CutablePositions().at(1).isCut);
    EXPECT_TRUE(Grid().CheckNearbyCutables({0, 0, 0}));

    CutEverything();
    EXPECT_FLOAT_EQ(Grid().ProgressRatio(), FieldProgressHandler::kCompleteRatio);
    EXPECT_FALSE(Grid().HasAnyCutableGrass());
    EXPECT_EQ(Grid().RequestAvailableCutableGrass(), nullptr);
}

TEST_F(GrassFieldTest, ReportsComeOnlyWhenTheShareHasGrownAndLaunchOneBundleAtATime) {
    std::vector<float> reports;
    Grid().onProgressChanged.Subscribe(field, [&reports](Vec3, Vec3, float ratio) { reports.push_back(ratio); });

    CutAt({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(reports, std::vector<float>({4})) << "standing on cut grass reports nothing";

    // From 4 to 28 percent passes the first step of 25 only.
    CutAt({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 0}});
    EXPECT_FLOAT_EQ(reports.back(), 28);
    EXPECT_EQ(Spawner().CurrentSpawnCount(), 1);
}

// Once cut through, a field may still owe bundles that the last small steps of the share could never ask for. It
// goes on launching until it has thrown all of them; only when the last is picked up does it regrow.
TEST_F(GrassFieldTest, ACutThroughFieldThrowsAllItsBundlesAndRegrowsOnceTheyArePickedUp) {
    // More bundles than a field of 25 points can ever report steps for; the tutorial lowers it the same way.
    constexpr int kTarget = 30;
    Spawner().GetFieldData().targetSpawnCount = kTarget;
    CutEverything();
    const int launchedByShare = Spawner().CurrentSpawnCount();
    EXPECT_LT(launchedByShare, kTarget);
    for (int pass = launchedByShare; pass < kTarget + 3; ++pass)
        CutAt({{0, 0, 0}});
    EXPECT_EQ(Spawner().CurrentSpawnCount(), kTarget) << "and no more";
    EXPECT_TRUE(Spawner().SpawnedCollectableItems().empty()) << "not listed while in the air";

    Seconds(1.2f);
    const std::vector<Ref<CollectableItem>> bundles = Spawner().SpawnedCollectableItems();
    ASSERT_EQ(bundles.size(), std::size_t{kTarget});
    // The late ones come from the last point cut, (4, 0, 4). With no walkable ground they land at the unsampled
    // point two metres behind the cutter, which faces +Z.
    const auto landedBehind = std::ranges::count_if(bundles, [](const Ref<CollectableItem>& bundle) {
        const Vec3 offset = Flat(bundle->GetObject().Position() - Vec3{4, 0, 4});
        return std::abs(glm::length(offset) - 2) < 0.01f && offset.z < -1.7f;
    });
    EXPECT_GE(landedBehind, kTarget - launchedByShare);
    EXPECT_TRUE(std::ranges::all_of(bundles, [](const Ref<CollectableItem>& bundle) { return bundle->pickable; }));

    for (std::size_t index = 0; index + 1 < bundles.size(); ++index)
        PickUp(*bundles.at(index));
    Seconds(1);
    EXPECT_TRUE(field->IsCutable()) << "one bundle still lies out";

    PickUp(*bundles.back());
    run.Step();
    EXPECT_FALSE(field->IsCutable()) << "regrowing";
    Seconds(1.5f);
    EXPECT_TRUE(field->IsCutable());
    EXPECT_FLOAT_EQ(Grid().ProgressRatio(), 0);
    EXPECT_EQ(Spawner().CurrentSpawnCount(), 0);
    EXPECT_TRUE(Grid().HasAnyCutableGrass());
    EXPECT_FLOAT_EQ(field->Canvas().Coverage(), 0) << "the mown look is blended away";
}

TEST_F(GrassFieldTest, ABundleLetGoByItsFieldChangesNothingWhenPickedUp) {
    CutEverything();
    Seconds(1.2f);
    ASSERT_EQ(Spawner().SpawnedCollectableItems().size(), 4u);
    const std::vector<Ref<CollectableItem>> bundles = Spawner().SpawnedCollectableItems();

    Spawner().DestroySpawnedCollectables();
    for (const Ref<CollectableItem>& bundle : bundles)
        PickUp(*bundle);
    Seconds(1);
    EXPECT_TRUE(field->IsCutable()) << "no regrowth";
    EXPECT_FALSE(Grid().HasAnyCutableGrass());
}

} // namespace
