#include "game/workers/tractor/tracktor_hitter.h"

#include "engine/scene/object.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/stacks/base_stack.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/workers/tractor/tracktor_movement.h"
#include "game/world/grove/cacao_tree.h"
#include "game/world/player/player.h"
#include "tests/support/content_world.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;
constexpr float kTreeHealth = 100;
constexpr float kPunchPower = 25; // The template's own, in place of the player's.

// The grove's hitter tractor parked at z 4, facing +Z, with its nose at z 5.3, and one cacao tree in line with it at
// `treeZ`. The player waits to the tractor's left.
class HitterBed {
public:
    explicit HitterBed(float treeZ) {
        run.UseGameContent();
        run.Load(fmt::format(R"([
            {{ "name": "InputManager", "template": "managers/input_manager" }},
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {{ "name": "Joystick", "template": "ui/kit/joystick" }},
            {{ "name": "Camera", "components": {{ "Camera": {{}} }} }},
            {{ "name": "Ground", "components": {{ "NavFloor": {{ "size": [40, 40] }} }} }},
            {{ "name": "Player", "template": "characters/player", "position": [-6, 0, 4] }},
            {{ "name": "Park", "template": "vehicles/hitter_tractor", "position": [0, 0, 4] }},
            {{ "name": "Tree", "template": "buildings/cacao_tree", "position": [0, 0, {}] }},
            {{ "name": "Bar", "template": "items/chocolate", "position": [-10, 0, -10] }}
        ])",
                             treeZ));
        RemoteConfigData::Configs().treeRecoveryTime = 60;
        run.Step();
        player = &ContentWorld::Find("Player").Require<Player>();
        tractor = &ContentWorld::Find("Park/Tractor").Require<HitterTracktor>();
        tree = &ContentWorld::Find("Tree").Require<CacaoTree>();
        tree->Initialize();
        tractor->SetReferences(*player);
        tractor->Availability().Initialize();
        run.Step();
    }

    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    void GetOn() {
        player->TeleportToTarget(tractor->GetObject().Position());
        run.Step(2);
        ASSERT_TRUE(tractor->IsActive());
    }
    BaseStack& Hands() const { return *player->stackHandler->FindStack(StackPlaces::WorkerHand); }
    TracktorHitter& Hitter() const { return tractor->Hitter(); }

    ContentWorld run;
    Player* player = nullptr;
    HitterTracktor* tractor = nullptr;
    CacaoTree* tree = nullptr;
};

// It punches a tree within reach ahead of it, ridden or not; parked facing away from a tree, or short of it by more
// than its reach, it knocks nothing. Only under the player does a punch push it back.
TEST(HitterTractor, ItKnocksOnlyATreeWithinReachAheadRiddenOrNot) {
    struct Case {
        const char* name;
        float treeZ;
        bool ridden;
        bool knocked;
    };
    for (const Case& test : {Case{"ahead, ridden", 6.5f, true, true}, Case{"ahead, parked", 6.5f, false, true},
                             Case{"behind it", 1.5f, false, false}, Case{"behind it, ridden", 1.5f, true, false},
                             Case{"out of reach ahead", 8.6f, false, false}}) {
        SCOPED_TRACE(test.name);
        HitterBed bed(test.treeZ);
        if (test.ridden)
            bed.GetOn();
        float slowest = 0;
        for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
            bed.run.Step();
            slowest = std::min(slowest, bed.tractor->Movement().speed);
        }
        EXPECT_EQ(bed.tree->Health() < kTreeHealth, test.knocked);
        if (test.knocked)
            EXPECT_EQ(slowest < 0, test.ridden) << "the kick-back";
        EXPECT_TRUE(bed.run.TakeErrors().empty());
    }
}

// A punch takes its entrance, the fist going out and back, and its exit; each strikes the tree once, with the arms in
// turn, and leaves the fist at rest.
TEST(HitterTractor, EachPunchStrikesOnceWithTheArmsInTurnAndPunchesWaitForEachOther) {
    HitterBed bed(6.5f);
    std::vector<float> hitSeconds;
    std::vector<int> arms;
    float health = bed.tree->Health();
    for (int frame = 0; frame < 4 * kFramesPerSecond && bed.tree->IsAlive(); ++frame) {
        bed.run.Step();
        if (bed.tree->Health() == health)
            continue;
        EXPECT_FLOAT_EQ(health - bed.tree->Health(), kPunchPower) << "one blow a punch, not one a frame";
        health = bed.tree->Health();
        hitSeconds.push_back(static_cast<float>(frame) / kFramesPerSecond);
        arms.push_back(bed.Hitter().HitIndex());
    }
    ASSERT_EQ(hitSeconds.size(), 4u) << "a pod a punch until the tree is bare";
    for (std::size_t punch = 1; punch < hitSeconds.size(); ++punch) {
        // 0.1 s in, 0.15 s out and back each, 0.25 s to leave, then the next look ahead within 0.2 s.
        const float gap = hitSeconds[punch] - hitSeconds[punch - 1];
        EXPECT_GE(gap, 0.64f) << "punch " << punch;
        EXPECT_LE(gap, 0.9f) << "punch " << punch;
        EXPECT_NE(arms[punch], arms[punch - 1]);
    }
    bed.Seconds(1);
    EXPECT_FALSE(bed.Hitter().IsPunching()) << "a bare tree is not hit";
    for (int arm = 0; arm < 2; ++arm)
        EXPECT_NEAR(glm::length(bed.Hitter().Fist(arm).LocalPosition()), 0, 1e-4f) << "the fist is back, arm " << arm;
}

// With something in the player's hands a pod knocked out could not be taken, so it waits until they are free.
TEST(HitterTractor, ItDoesNotPunchWhileThePlayersHandsAreFull) {
    HitterBed bed(6.5f);
    bed.GetOn();
    auto& bar = ContentWorld::Find("Bar").Require<ResourceItem>();
    bed.Hands().ForceAddItem(bar);
    bed.Seconds(3);
    EXPECT_EQ(bed.tree->Health(), kTreeHealth);

    bed.Hands().RemoveItem(bar);
    bed.Seconds(1);
    EXPECT_LT(bed.tree->Health(), kTreeHealth);
}

} // namespace
