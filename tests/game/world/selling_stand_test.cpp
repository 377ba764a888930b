/*
 * Follows a selling stand from its opening through a player's service to a hired cashier's. The
 * fixture writes the building data, loads a counter with its storages, spot and spawner, starts
 * the building and creates a visitor who plays the player. The tests then ask the stand's place
 * for permission to act: with a player it depends on who stands on the spot, with a cashier on a
 * timed circle. Both answers come through the same OnStandPlace call, before and after the cashier
 * arrives.
 */
#include "game/world/stands/selling_stand.h"

#include "app/types/types.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "framework/idle/characters/character_model_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/world/stands/customer_spawner.h"
#include "tests/framework/idle/zone_visitor.h"
#include "tests/game/idle_references.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Testing::ZoneVisitor;

// Seconds for one cashier circle. The building data and the cashier test both read it, so the wait
// follows a change here.
constexpr float kProduceDuration = 2;

// Takes the customer spawner's place and counts the calls the stand makes. It creates no
// customers, and its event is there because the interface asks for one.
class CountingSpawner : public Component, public ICustomerSpawner {
public:
    static constexpr const char* kTypeName = "CountingSpawner";

    void StartSpawn() override { ++starts; }
    void DestroyCustomers() override { ++destroys; }
    Event<Character&>& OnCustomerSpawned() override { return _onCustomerSpawned; }

    int starts = 0;
    int destroys = 0;

private:
    Event<Character&> _onCustomerSpawned;
};

// An open counter with its spot behind it and a spawner below it; the player starts away from it.
class SellingStandTest : public testing::Test {
protected:
    SellingStandTest() {
        run.UseGameContent();
        // The type has to be registered before Load, because the scene names CountingSpawner in
        // its JSON.
        run.types.Add<CountingSpawner>(CountingSpawner::kTypeName);
        run.Write("IdleReferences.json", Testing::IdleReferences({}, R"("buildings": ["test_counter"])"));
        run.Write("test_counter.json", fmt::format(R"({{ "type": "BuildingItem", "id": "test_counter",
            "isAvailable": true, "isUnlocked": true, "cost": {{ "currency": "currencies/money", "amount": 10 }},
            "produceDuration": {} }})",
                                                   kProduceDuration));
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Counter", "components": { "DefaultOpener": {}, "SellingStand": {
                "buildingItem": "test_counter", "dropZone": "Counter/Zone", "buildingObjects": [{ "openObjects": [] }],
                "chocolateStorage": "Counter/Products", "moneyOutputStorage": "Counter/Money" } },
              "children": [
                { "name": "Zone", "components": { "BoxCollider": { "isTrigger": true }, "DropZone": {} } },
                { "name": "Products", "position": [0, 0, 3], "components": { "InputStorage": {
                    "currencies": ["currencies/chocolate"], "capacity": 4 } } },
                { "name": "Money", "position": [3, 0, 0], "components": { "MoneyStorage": { "capacity": 100 } } },
                { "name": "Spot", "position": [0, 0, -2], "components": {
                    "BoxCollider": { "isTrigger": true, "size": [1, 2, 1] }, "PlayerPlace": {} },
                  "children": [{ "name": "Marker", "components": { "Image": {} } }] },
                { "name": "Queue", "active": false, "components": { "CountingSpawner": {} } }
              ] },
            { "name": "Chocolate", "template": "items/chocolate", "position": [6, 0, 6] }
        ])");
        IdleInventory::Instance()->Init();
        stand = &ContentWorld::Find("Counter").Require<SellingStand>();
        Testing::StartBuildings({stand});
        visitor = &ZoneVisitor::Create();
        run.Step();
    }

    // Asks once for leave to serve. The type is written by the call, so a caller passes in a
    // different value first and then sees who the place says will act.
    bool Ask(CharacterType& type) const {
        return stand->OnStandPlace()->RequestWorkerAction(type, AnimationActionType::SellingStand);
    }

    ContentWorld run;
    SellingStand* stand = nullptr;
    ZoneVisitor* visitor = nullptr;
};

TEST_F(SellingStandTest, OpensItsCustomersAndItsHintAndTheHintFollowsTheProductPile) {
    auto& spawner = ContentWorld::Find("Counter/Queue").Require<CountingSpawner>();
    EXPECT_EQ(spawner.starts, 1) << "found though inactive, and started for an unlocked stand";
    EXPECT_EQ(stand->CustomerSpawner(), &spawner);
    EXPECT_TRUE(stand->inputHint.IsOpen());

    std::vector<bool> heard;
    // The hint opened during set-up, before this subscription, so what is heard starts with the
    // product going in: false when the pile fills, true when it empties.
    stand->inputHint.onChanged.Subscribe(stand, [&](bool isOpen) { heard.push_back(isOpen); });
    auto& chocolate = ContentWorld::Find("Chocolate").Require<ResourceItem>();
    stand->chocolateStorage->AddItem(chocolate);
    stand->chocolateStorage->TakeLastItem();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    ContentWorld::Find("Counter").SetActive(false);
    EXPECT_EQ(spawner.destroys, 1) << "a stand that goes takes its customers with it";
}

TEST_F(SellingStandTest, ThePlayerSpotGrantsEveryAskWhileThePlayerStandsOnItAndPullsThemInOnceStopped) {
    CharacterType type = CharacterType::Customer;
    EXPECT_FALSE(Ask(type));
    EXPECT_EQ(type, CharacterType::Player);

    Object& bystander = Object::Create("Bystander");
    bystander.Add<SphereCollider>();
    bystander.SetPosition(Vec3(0, 0, -2));
    run.Step(2);
    EXPECT_FALSE(Ask(type)) << "only the player counts";

    visitor->isStopped = false;
    // The spot is centred on x 0 and z -2 and is 1 wide, so an offset of 0.3 lies inside its half
    // width of 0.5 while leaving a distance for the pull to close.
    visitor->MoveTo(Vec3(0.3f, 0, -2.3f));
    run.Step(2);
    EXPECT_TRUE(Ask(type));
    EXPECT_TRUE(Ask(type)) << "no timer of its own";
    run.Step(30);
    EXPECT_NEAR(visitor->GetObject().Position().x, 0.3f, 1e-4f) << "a moving player is not pulled";

    visitor->isStopped = true;
    run.Step(60);
    EXPECT_NEAR(visitor->GetObject().Position().x, 0, 0.01f);
    EXPECT_NEAR(visitor->GetObject().Position().z, -2, 0.01f);

    visitor->MoveTo(ZoneVisitor::kAway);
    run.Step(2);
    EXPECT_FALSE(Ask(type));
}

TEST_F(SellingStandTest, AHiredCashierServesOneItemPerCircleOfTheProduceDuration) {
    Object& cashier = Object::Create("Cashier");
    stand->WorkerArrived(cashier.Add<CharacterModelHandler>());
    run.Step();
    // Find throws for a path that leads to nothing, so the exception is what proves the marker
    // gone.
    EXPECT_THROW(ContentWorld::Find("Counter/Spot/Marker"), std::exception) << "the floor marker goes";
    EXPECT_FALSE(ContentWorld::Find("Counter/Spot").Get<PlayerPlace>());
    EXPECT_EQ(&stand->OnStandPlace()->GetTransform(), &ContentWorld::Find("Counter/Spot")) << "the place stays";

    int used = 0;
    stand->OnStandPlace()->OnActionUsed().Subscribe(stand, [&] { ++used; });
    CharacterType type = CharacterType::Player;
    EXPECT_FALSE(Ask(type)) << "the first ask starts a circle";
    EXPECT_EQ(type, CharacterType::AI);
    EXPECT_FALSE(Ask(type)) << "and later ones wait for it";
    // Two seconds are 120 frames; the five more get past the end of the circle. No frame passes
    // between the two asks above, so the circle is still running at the second.
    run.Step(static_cast<int>(kProduceDuration * 60) + 5);
    EXPECT_TRUE(Ask(type));
    EXPECT_TRUE(Ask(type)) << "the grant holds until used";
    // Asking leaves the grant standing; UseAction spends it and raises the event, after which a
    // new circle must run.
    stand->OnStandPlace()->UseAction();
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(Ask(type)) << "the next circle starts";
}

} // namespace
