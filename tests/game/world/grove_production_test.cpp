/*
 * Runs small scenes of converters, a tile machine with its milk tank and a cacao tree, and checks
 * piles, milk and health at chosen moments. Goods pass from an input pile through a machine to an
 * output pile; the tests put scene items on the piles by hand, step simulated time and count what
 * is where. A scene is opened in a fixed order: choose the game content, load, set remote values,
 * call Initialize. The waits are sums of the animations' times, so a changed duration means
 * working them out again.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "engine/scene/object.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/storages/storage.h"
#include "game/world/buildings/cacao_tile_machine.h"
#include "game/world/buildings/converters.h"
#include "game/world/grove/cacao_tree.h"
#include "game/world/indicators/storage_input_indicator.h"
#include "game/world/items/collectable_item.h"
#include "game/world/items/sellable_item.h"
#include "tests/framework/idle/zone_visitor.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

class Grove : public testing::Test {
protected:
    // The cast drops a part of a frame: 3.53 seconds is 211.8 frames and runs 211.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    // Require makes a path without a Storage a failure of the test, so callers use the reference
    // unchecked.
    static Storage& Pile(std::string_view path) { return ContentWorld::Find(path).Require<Storage>(); }
    // The scene's copies `name`1 to `name``count`.
    static void Fill(Storage& pile, std::string_view name, int count) {
        // The index is from 0 and the scene's names from 1, so a count of 2 adds Cookie1 and
        // Cookie2. The scene must hold at least `count` copies, and an item already put on a pile
        // should not be filled in twice.
        for (int index = 0; index < count; ++index)
            pile.AddItem(ContentWorld::Find(fmt::format("{}{}", name, index + 1)).Require<ResourceItem>());
    }

    ContentWorld run;
};

// Converters

// A cupcake producer with its piles; the output pile holds `capacity`.
std::string CupcakeScene(int requiredInput, int capacity) {
    // Doubled braces come out of fmt as single ones; the two bare pairs take requiredInput and
    // then capacity, in that order. Cookie1 to Cookie3 and Made lie away from the piles until a
    // test adds them.
    return fmt::format(R"([
        {{ "name": "Cupcakes", "components": {{ "CupcakeProducer": {{
            "inputStorage": "Cupcakes/In", "outputStorage": "Cupcakes/Out", "transformationPoint": "Cupcakes/Point",
            "requiredInput": {}, "conversionTime": 1,
            "productionContainers": [{{ "source": "items/crunda", "exit": "items/cupcake" }}] }} }},
          "children": [
            {{ "name": "In", "position": [-2, 0, 0], "template": "piles/input",
              "components": {{ "InputStorage": {{ "currencies": ["currencies/crunda"], "capacity": 6 }} }} }},
            {{ "name": "Out", "position": [2, 0, 0], "template": "piles/output",
              "components": {{ "OutputStorage": {{ "currencies": ["currencies/cupcake"], "capacity": {} }} }} }},
            {{ "name": "Point", "position": [0, 1, 0] }}
          ] }},
        {{ "name": "Cookie", "template": "items/crunda", "position": [6, 0, 6], "copies": [[6, 0, 6], [7, 0, 6], [8, 0, 6]] }},
        {{ "name": "Made", "template": "items/cupcake", "position": [6, 0, 8] }}
    ])",
                       requiredInput, capacity);
}

TEST_F(Grove, AConverterMakesOneProductOfEveryRequiredInputs) {
    run.UseGameContent();
    run.Load(CupcakeScene(3, 4));
    auto& converter = ContentWorld::Find("Cupcakes").Require<CupcakeProducer>();
    // Called by hand, before any item is on the piles, because no land is there in the scene to do
    // it.
    converter.Initialize();
    Fill(Pile("Cupcakes/In"), "Cookie", 2);

    // Long enough for both cookies to go in, and for a product to appear if two inputs were
    // wrongly taken as enough.
    Seconds(3);
    EXPECT_EQ(converter.ProcessedInputCount(), 2) << "two of three inputs are in";
    EXPECT_EQ(Pile("Cupcakes/Out").ItemCount(), 0);

    Pile("Cupcakes/In").AddItem(ContentWorld::Find("Cookie3").Require<ResourceItem>());
    // The third input and the making: 0.5 in, 0.3 + 1 + 0.3 + 0.3 assembling, 0.5 onto the pile, and a tick.
    Seconds(0.43f + 0.5f + 1.9f + 0.5f + 0.2f);
    // The count starts again from zero with the finished product, so the next one needs three new
    // inputs.
    EXPECT_EQ(converter.ProcessedInputCount(), 0);
    // ASSERT, because the lines below use the last item of this pile.
    ASSERT_EQ(Pile("Cupcakes/Out").ItemCount(), 1);
    // LastItem gives a general item; the cast succeeds only if the template made a real Cupcake,
    // whose cream and cookie parts are then looked at.
    const auto* cupcake = dynamic_cast<Cupcake*>(Pile("Cupcakes/Out").LastItem());
    ASSERT_NE(cupcake, nullptr) << "the exit template's own kind";
    // Compares addresses: the cupcake already lying in the scene must not have been moved to the
    // pile.
    EXPECT_NE(&cupcake->GetObject(), &ContentWorld::Find("Made")) << "a new pooled copy";
    EXPECT_TRUE(cupcake->cupcakeCream->IsActiveSelf());
    EXPECT_TRUE(cupcake->cupcakeCrunda->IsActiveSelf());
}

TEST_F(Grove, AConverterWithAFullOutputPileLeavesItsInputsWaiting) {
    run.UseGameContent();
    // One input makes one product and the output holds one, so the single cupcake Made is enough
    // to fill it.
    run.Load(CupcakeScene(1, 1));
    auto& converter = ContentWorld::Find("Cupcakes").Require<CupcakeProducer>();
    converter.Initialize();
    Pile("Cupcakes/Out").AddItem(ContentWorld::Find("Made").Require<ResourceItem>());
    Fill(Pile("Cupcakes/In"), "Cookie", 2);

    Seconds(5);
    // Inputs are held back on the pile, not taken in and kept inside: the pile still has both and
    // the processed count is zero.
    EXPECT_EQ(Pile("Cupcakes/In").ItemCount(), 2) << "nothing is eaten for a product with nowhere to go";
    EXPECT_EQ(converter.ProcessedInputCount(), 0);

    Pile("Cupcakes/Out").TakeLastItem();
    Seconds(4);
    // The new cupcake fills the pile again, so the second cookie has to stay: 2 - 1 = 1, however
    // long the wait.
    EXPECT_EQ(Pile("Cupcakes/In").ItemCount(), 1) << "room for one product takes one input";
    EXPECT_EQ(Pile("Cupcakes/Out").ItemCount(), 1);
}

// An ice-cream converter whose operator spot stands behind it; the player starts away from it.
TEST_F(Grove, AStationConverterTakesInputsOnlyWhileItsSpotIsManned) {
    run.UseGameContent();
    run.Load(R"([
        { "name": "Icecream", "components": { "IcecreamConverter": {
            "inputStorage": "Icecream/In", "outputStorage": "Icecream/Out", "requiredInput": 1, "conversionTime": 0.5,
            "productionContainers": [{ "source": "items/crunda", "exit": "items/crunda_icecream" }],
            "icecream": "Icecream/Cone", "iceCreamBall": "Icecream/Cone/Ball", "iceCreamTop": "Icecream/Cone/Top",
            "dippedInTransform": "Icecream/Dipped", "completedTransform": "Icecream/Completed" } },
          "children": [
            { "name": "In", "position": [-2, 0, 0], "template": "piles/input",
              "components": { "InputStorage": { "currencies": ["currencies/crunda"], "capacity": 6 } } },
            { "name": "Out", "position": [2, 0, 0], "template": "piles/output",
              "components": { "OutputStorage": { "currencies": ["currencies/crunda_icecream"], "capacity": 4 } } },
            { "name": "Cone", "position": [0, 1, 0], "children": [{ "name": "Ball" }, { "name": "Top" }] },
            { "name": "Dipped", "position": [0, 0.6, 0.3] }, { "name": "Completed", "position": [0, 1.2, 0] },
            { "name": "Spot", "position": [0, 0, -2], "components": {
                "BoxCollider": { "isTrigger": true, "size": [1, 2, 1] }, "PlayerPlace": {} } }
          ] },
        { "name": "Cookie", "template": "items/crunda", "position": [6, 0, 6], "copies": [[6, 0, 6], [7, 0, 6], [8, 0, 6]] }
    ])");
    auto& converter = ContentWorld::Find("Icecream").Require<IcecreamConverter>();
    converter.Initialize();
    // Stands in for the player; its place relative to the spot's trigger decides whether the
    // converter may begin.
    auto& visitor = Testing::ZoneVisitor::Create();
    Fill(Pile("Icecream/In"), "Cookie", 3);

    Seconds(3);
    EXPECT_EQ(Pile("Icecream/In").ItemCount(), 3) << "nobody on the spot";

    // One ice cream takes 0.5 in, 0.3 + 0.5 + 0.5 + 0.5 + 0.5 of dipping and topping, and 0.5 onto the pile; the
    // player leaves during the second, which is finished, and the third waits for them to come back.
    visitor.MoveTo(Vec3(0, 0, -2));
    // One ice cream takes 0.5 + 2.3 + 0.5 = 3.3 seconds, so after 5 the first is done and the
    // second is under way. The 6 seconds away are enough to finish the second and would be enough
    // to begin a third.
    Seconds(5);
    visitor.MoveTo(Vec3(6, 0, -6));
    Seconds(6);
    EXPECT_EQ(Pile("Icecream/Out").ItemCount(), 2);
    EXPECT_EQ(Pile("Icecream/In").ItemCount(), 1);

    visitor.MoveTo(Vec3(0, 0, -2));
    // More than the 3.3 seconds of one ice cream, so the last cookie is done as well.
    Seconds(4);
    EXPECT_EQ(Pile("Icecream/Out").ItemCount(), 3);
    EXPECT_FALSE(ContentWorld::Find("Icecream/Cone").IsActiveSelf()) << "the product takes the cone's place";
}

// The tile machine and its milk tank

class TileMachine : public Grove {
protected:
    // Only the output pile's capacity differs between tests: 4 leaves room to work, 1 lets a
    // single cookie block the machine. The tank takes bottles from a pile of its own, apart from
    // the generator's pile where new ones appear.
    void Open(int outputCapacity) {
        run.UseGameContent();
        run.Load(fmt::format(R"([
            {{ "name": "Indicators", "template": "ui/indicators/indicator_system" }},
            {{ "name": "SoundManager", "template": "managers/sound_manager" }},
            {{ "name": "Machine", "components": {{ "CacaoTileMachine": {{
                "inputStorage": "Machine/In", "outputStorage": "Machine/Out", "requiredInput": 1, "conversionTime": 0.5,
                "productionContainers": [{{ "source": "items/cacao", "exit": "items/crunda" }}],
                "tileEntrance": "Machine/Entrance", "roller": "Machine/Roller", "chocolateContainer": "Machine/Container",
                "tileExit": "Machine/Exit", "halfCacao": "items/half_cacao",
                "milkTank": {{ "storage": "Machine/Tank", "autoMilkGenerator": "Machine/Generator", "level": "Machine/Level" }} }} }},
              "children": [
                {{ "name": "In", "position": [-3, 0, 0], "template": "piles/input",
                  "components": {{ "InputStorage": {{ "currencies": ["currencies/cacao"], "capacity": 6 }} }} }},
                {{ "name": "Out", "position": [3, 0, 0], "template": "piles/output",
                  "components": {{ "OutputStorage": {{ "currencies": ["currencies/crunda"], "capacity": {} }} }} }},
                {{ "name": "Tank", "position": [0, 0, 3], "template": "piles/input",
                  "components": {{ "InputStorage": {{ "currencies": ["currencies/milk_bottle"], "capacity": 4 }} }} }},
                {{ "name": "Generator", "position": [0, 0, 5], "template": "piles/output",
                  "components": {{ "OutputStorage": {{ "currencies": ["currencies/milk_bottle"], "capacity": 4 }},
                                  "AutoMilkGenerator": {{ "storage": ".", "milkCreationPlace": "." }} }} }},
                {{ "name": "Entrance", "position": [-1, 1, 0] }}, {{ "name": "Roller", "position": [0, 1, 0] }},
                {{ "name": "Container", "position": [0.5, 1, 0] }}, {{ "name": "Exit", "position": [1, 1, 0] }},
                {{ "name": "Level" }}
              ] }},
            {{ "name": "Pod", "template": "items/cacao", "position": [6, 0, 6], "copies": [[6, 0, 6], [7, 0, 6]] }},
            {{ "name": "Cookie", "template": "items/crunda", "position": [6, 0, 8] }},
            {{ "name": "Bottle", "template": "items/milk_bottle", "position": [6, 0, 9] }}
        ])",
                             outputCapacity));
        // Set after the load, which opens the content this record is read from, and before
        // Initialize. The numbers make a full tank worth 10 / 1 = 10 cookies and a bottle worth 5,
        // so two bottles fill an empty tank.
        RemoteConfigData::Configs().milkTankConfig = {
            .generatedMilkPerBottle = 5, .usedMilkPerCrunda = 1, .fullMilkAmount = 10};
        machine = &ContentWorld::Find("Machine").Require<CacaoTileMachine>();
        machine->Initialize();
        run.Step();
    }

    CacaoTileMachine* machine = nullptr;
};

// Uses the milk directly through the tank, without pods, so the count depends on the tank alone.
TEST_F(TileMachine, AFullTankMakesTenCookiesAndCallsForABottleAfterEveryFive) {
    Open(4);
    MilkTank& tank = machine->milkTank;
    int empties = 0;
    tank.onMilkTankEmpty.Subscribe(machine, [&empties] { ++empties; });
    std::vector<int> bottles;
    for (int cookie = 1; cookie <= 10; ++cookie) {
        EXPECT_TRUE(tank.UseMilk()) << "cookie " << cookie;
        // Forty frames, two thirds of a second, give the generator time to put a bottle on its
        // pile before the count.
        run.Step(40);
        bottles.push_back(Pile("Machine/Generator").ItemCount());
    }
    // The fifth use calls for the first bottle and the tenth for the second, seen as 1 from cookie
    // 5 and 2 at cookie 10. Nobody carries them to the tank, so they pile up at the generator.
    EXPECT_EQ(bottles, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2}));
    EXPECT_FALSE(tank.UseMilk()) << "the eleventh";
    // Emptying the tank reports once; the refused eleventh use does not report again.
    EXPECT_EQ(empties, 1);
    EXPECT_TRUE(tank.IsEmpty());
}

TEST_F(TileMachine, AnEmptyTanksLevelComesToRestAndABottleFillsIt) {
    Open(4);
    MilkTank& tank = machine->milkTank;
    // All ten portions go within one frame, so the amount is 0 at once while the shown level still
    // has its whole way down to go.
    for (int cookie = 0; cookie < 10; ++cookie)
        tank.UseMilk();
    // The shown level follows the real amount over time, which is why the test has to wait before
    // reading it.
    Seconds(3.5f);
    EXPECT_EQ(tank.ShownPercent(), 0);
    EXPECT_FALSE(tank.IsUpdatingMilk()) << "the level stops once it shows an empty tank";
    // The level is drawn by scaling an object in height, so an empty tank has to end at exactly 0
    // and not merely near it.
    EXPECT_EQ(ContentWorld::Find("Machine/Level").LocalScale().y, 0);

    std::vector<std::string> heard;
    // Subscribed after the tank has run dry, so the list holds just what plays from the bottle on.
    // The count below looks at one path, so other sounds do no harm.
    Shared<Mixer>().onPlayed.Subscribe(machine, [&heard](const Sound& sound) { heard.push_back(sound.Path()); });
    Pile("Machine/Tank").AddItem(ContentWorld::Find("Bottle").Require<ResourceItem>());
    Seconds(2.5f);
    EXPECT_EQ(std::ranges::count(heard, "sounds/milk_pour"), 1) << "the bottle glugs in once";
    EXPECT_EQ(tank.LeftMilkAmount(), 5);
    // Five of ten is 50 percent. The shown level may stop a little short, and the tolerance is the
    // tank's own closeness taken as a share of that 50.
    EXPECT_NEAR(tank.ShownPercent(), 50, 50 * MilkTank::kLevelCloseness);
    EXPECT_FALSE(tank.IsUpdatingMilk());
    EXPECT_EQ(Pile("Machine/Tank").ItemCount(), 0) << "the bottle is poured in and taken away";
    EXPECT_TRUE(tank.UseMilk());
}

// A bottle brought while the tank has less room than a bottle holds waits on the tank's pile, and goes in once it
// fits: poured at once, part of its milk would spill, and a tank short of a bottle's worth ends up dry for good.
TEST_F(TileMachine, ABottleWaitsOnTheTanksPileUntilAllOfItsMilkFits) {
    Open(4);
    MilkTank& tank = machine->milkTank;
    // Leaves 9 of 10, room for 1, while a bottle brings 5.
    tank.UseMilk();
    Pile("Machine/Tank").AddItem(ContentWorld::Find("Bottle").Require<ResourceItem>());
    Seconds(2.5f);
    // Still 9: no part of the bottle may go in, as the bottle on the pile also shows.
    EXPECT_EQ(tank.LeftMilkAmount(), 9);
    EXPECT_EQ(Pile("Machine/Tank").ItemCount(), 1) << "the bottle is poured into a tank with room for a fifth of it";

    // Four more uses bring 9 down to 5. That leaves room for exactly one bottle, and 5 + 5 = 10
    // checks that an exact fit is accepted.
    for (int cookie = 0; cookie < 4; ++cookie)
        tank.UseMilk();
    Seconds(2.5f);
    EXPECT_EQ(tank.LeftMilkAmount(), 10) << "once five portions are used, the whole bottle goes in";
    EXPECT_EQ(Pile("Machine/Tank").ItemCount(), 0);
}

TEST_F(TileMachine, PodsBecomeCookiesOnlyWhileTheOutputPileHasRoom) {
    // With a capacity of 1, the cookie added next blocks the machine from the start.
    Open(1);
    Pile("Machine/Out").AddItem(ContentWorld::Find("Cookie").Require<ResourceItem>());
    Fill(Pile("Machine/In"), "Pod", 2);
    Seconds(5);
    EXPECT_EQ(Pile("Machine/In").ItemCount(), 2) << "no pod is crushed for a cookie with nowhere to go";
    // The milk is untouched too, so a blocked machine must not spend a portion before it knows the
    // cookie has a place.
    EXPECT_EQ(machine->milkTank.LeftMilkAmount(), 10);

    Pile("Machine/Out").TakeLastItem();
    Seconds(6);
    // One free place takes one pod and one portion of milk; the new cookie then blocks the second
    // pod.
    EXPECT_EQ(Pile("Machine/In").ItemCount(), 1);
    EXPECT_EQ(Pile("Machine/Out").ItemCount(), 1);
    EXPECT_EQ(machine->milkTank.LeftMilkAmount(), 9);
}

// Feeds remote amounts to BoundedMilkTankConfig and compares what comes back; it needs no scene.
TEST(MilkTankConfig, RemoteAmountsAreKeptInsideTheirRanges) {
    struct Case {
        MilkTankConfig remote;
        MilkTankConfig used;
    };
    // In both halves the order is milk per bottle, milk per cookie, full amount. Zeros come up to
    // small positive amounts, so no portion is empty. A bottle of 50 is cut to the full 10. A
    // bottle of 4.5 with portions of 2 becomes 4, two whole portions. A full amount that is not a
    // number becomes 1, and the bottle of 5 is then cut to 1 as well.
    const Case cases[] = {
        {{.generatedMilkPerBottle = 5, .usedMilkPerCrunda = 1, .fullMilkAmount = 10}, {5, 1, 10}},
        {{.generatedMilkPerBottle = 0, .usedMilkPerCrunda = 0, .fullMilkAmount = 0}, {0.01f, 0.01f, 1}},
        {{.generatedMilkPerBottle = 50, .usedMilkPerCrunda = 1, .fullMilkAmount = 10}, {10, 1, 10}},
        {{.generatedMilkPerBottle = 4.5f, .usedMilkPerCrunda = 2, .fullMilkAmount = 10}, {4, 2, 10}},
        {{.generatedMilkPerBottle = 5, .usedMilkPerCrunda = 1, .fullMilkAmount = std::nanf("")}, {1, 1, 1}},
    };
    for (const Case& test : cases) {
        const MilkTankConfig bounded = BoundedMilkTankConfig(test.remote);
        // The bounds include fractions such as 0.01, hence a tolerance instead of equality.
        EXPECT_NEAR(bounded.fullMilkAmount, test.used.fullMilkAmount, 1e-4f);
        EXPECT_NEAR(bounded.usedMilkPerCrunda, test.used.usedMilkPerCrunda, 1e-4f);
        EXPECT_NEAR(bounded.generatedMilkPerBottle, test.used.generatedMilkPerBottle, 1e-4f);
    }
}

// Trees

class Bat : public IHitter {
public:
    // Keeps a reference to the holder, so the holder must outlive the bat; here it is an object of
    // the loaded scene.
    Bat(Object& holder, float power) : _holder(holder), _power(power) {}
    Object& HitterTransform() const override { return _holder; }
    float HitPower() const override { return _power; }

private:
    Object& _holder;
    float _power;
};

class Trees : public Grove {
protected:
    // A tree of 100 health with four pods, on no walkable ground; its worker stands 1.5 m in front of it.
    void Open() {
        run.UseGameContent();
        // Written before the load, because the tree's treeSpawnHandler names this record as
        // "pods".
        run.Write("pods.json",
                  R"({ "type": "FieldData", "targetSpawnCount": 1, "collectableTemplate": "items/cacao" })");
        run.Load(R"([
            { "name": "ProgressCircleHandler", "template": "ui/progress/progress_circle_handler" },
            { "name": "Tree", "components": { "CacaoTree": { "health": 100, "maxHealth": 100,
                "treeSpawnHandler": { "fieldData": "pods" }, "workerSpot": "Tree/Spot",
                "cacaos": ["Tree/Pod1", "Tree/Pod2", "Tree/Pod3", "Tree/Pod4"] } },
              "children": [
                { "name": "Spot", "position": [1, 0, -1.5] },
                { "name": "Pod", "position": [0, 2, 0.4], "copies": [[0, 2, 0.4], [0.4, 2.2, 0], [-0.4, 1.8, 0], [0, 2.4, -0.4]] }
              ] },
            { "name": "Hitter", "position": [0, 0, -2] }
        ])");
        // No recovery time, so that the regrowing test need not wait. It is set after the load and
        // before the tree is initialized.
        RemoteConfigData::Configs().treeRecoveryTime = 0;
        tree = &ContentWorld::Find("Tree").Require<CacaoTree>();
        tree->Initialize();
        run.Step();
    }
    // The tree keeps its four pods in the list and switches them off as they drop, so the active
    // ones are counted, not the list's size.
    int PodsOnTree() const {
        return static_cast<int>(
            std::ranges::count_if(tree->cacaos, [](const Ref<Object>& pod) { return pod->IsActiveSelf(); }));
    }

    CacaoTree* tree = nullptr;
};

// With 100 health and four pods, a pod stands for 25 health. Blows of 30 leave 70, 40, 10 and then
// nothing, which passes one such step each time.
TEST_F(Trees, EveryStepOfLostHealthDropsAPodAndTheLastBlowKillsTheTree) {
    Open();
    Bat bat(ContentWorld::Find("Hitter"), 30);
    std::vector<int> onTree;
    for (int blow = 0; blow < 4; ++blow) {
        EXPECT_TRUE(tree->OnHit(bat));
        // Counted right after the blow and before any step: the pod leaves the tree within OnHit
        // itself.
        onTree.push_back(PodsOnTree());
        run.Step(5);
    }
    EXPECT_EQ(onTree, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_FALSE(tree->IsAlive());
    EXPECT_FALSE(tree->OnHit(bat)) << "a dead tree refuses the bat";
}

TEST_F(Trees, PodsWithNoWalkableGroundNearLandAtTheWorkersSpotAndTheTreeRegrowsOnceTheyArePickedUp) {
    Open();
    // A blow as large as the whole health, so all four steps are passed at once.
    Bat bat(ContentWorld::Find("Hitter"), 100);
    const Vec3 spot = tree->WorkerSpot().Position(); // Before the dead tree shrinks, and its spot with it.
    EXPECT_TRUE(tree->OnHit(bat));
    EXPECT_EQ(PodsOnTree(), 0) << "one blow of full health drops them all";
    // Time for the pods to fall and come to rest, since they are checked for being pickable.
    Seconds(1.5f);

    const auto& lying = tree->treeSpawnHandler.SpawnedCollectableItems();
    // ASSERT, because the code below takes the last pod, which an empty list would not have.
    ASSERT_EQ(lying.size(), 4u);
    for (const Ref<CollectableItem>& pod : lying) {
        // Height is left out: the pods share the worker's spot on the ground plane, all four at
        // the same x and z.
        EXPECT_NEAR(pod->GetObject().Position().x, spot.x, 1e-3f);
        EXPECT_NEAR(pod->GetObject().Position().z, spot.z, 1e-3f);
        EXPECT_TRUE(pod->pickable);
    }

    // A copy, because `lying` refers to the handler's own list, which may change as pods are
    // collected.
    const std::vector<Ref<CollectableItem>> pods(lying.begin(), lying.end());
    // Writing index + 1 < size leaves out the last pod: of four, the first three are collected.
    for (std::size_t index = 0; index + 1 < pods.size(); ++index)
        pods[index]->SetCurrentState(ResourceItem::State::Collected);
    // The tree finds out about collected pods while frames run, not within SetCurrentState, so a
    // few steps come first.
    run.Step(3);
    EXPECT_FALSE(tree->IsAlive()) << "one pod still lies there";

    pods.back()->SetCurrentState(ResourceItem::State::Collected);
    run.Step(3);
    EXPECT_EQ(tree->Health(), tree->MaxHealth()) << "no recovery time regrows at once";
    EXPECT_EQ(PodsOnTree(), 4);
    // The regrown tree takes hits again, where a dead one would refuse.
    EXPECT_TRUE(tree->OnHit(bat));
}

} // namespace
