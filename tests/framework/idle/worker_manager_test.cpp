/*
 * Builds a small land with a barn door, a spawner and a worker manager, then counts the spawner's
 * children to see who has appeared. Purchase counts kept by the inventory decide how many workers
 * come back when the land is prepared, and each later purchase handled by the manager adds one
 * more. The second kind of worker, which has nothing to spawn, runs through every step beside the
 * farmer.
 */
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "framework/idle/characters/worker_manager.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/economy/records.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;
using Testing::ContentWorld;

// A land that hires farmers: they appear at the barn door, turned as it is.
class WorkerManagerTest : public testing::Test {
protected:
    WorkerManagerTest() {
        // Game content comes first because the land below uses its inventory template. The files
        // written next must exist before Load, since the land refers to them by path.
        run.UseGameContent();
        run.Write("IdleReferences.json", R"({ "type": "IdleReferences", "moneyCurrency": "currencies/money",
            "ticketCurrency": "currencies/ticket", "diamondCurrency": "currencies/diamond", "keyCurrency": "currencies/key",
            "currencies": ["currencies/money", "currencies/ticket", "currencies/diamond", "currencies/key"],
            "characters": ["characters/farmer_item", "characters/ghost_item"] })");
        run.Write("characters/farmer.json", R"({ "name": "Farmer" })");
        run.Write(
            "characters/farmer_item.json",
            R"({ "type": "WorkerItem", "id": "farmer", "templateObject": "characters/farmer", "purchaseCount": 3 })");
        run.Write("characters/ghost_item.json", R"({ "type": "WorkerItem", "id": "ghost", "purchaseCount": 3 })");
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Spawner", "components": { "CharacterSpawner": {} } },
            { "name": "Barn", "children": [{ "name": "Door", "position": [4, 0, 2], "rotation": [0, 90, 0] }] },
            { "name": "Workers", "components": { "BaseWorkerManager": {
                "spawnPoint": "Barn/Door", "targetCharacterItems": ["characters/farmer_item", "characters/ghost_item"] } } }
        ])");
        // Needs the loaded land, where the inventory object lives, and must run before a test asks
        // for a character's record.
        IdleInventory::Instance()->Init();
        // The land names this component BaseWorkerManager; here it is looked up by its C++ type.
        manager = &ContentWorld::Find("Workers").Require<WorkerManager>();
    }

    static CharacterItem& Item(std::string_view name) {
        return Engine::LoadAsset<CharacterItem>(fmt::format("characters/{}_item", name));
    }

    // They join the root of the spawner's hierarchy.
    static std::vector<Engine::Object*> Farmers() { return ContentWorld::Find("Spawner").Children(); }

    ContentWorld run;
    WorkerManager* manager = nullptr;
};

TEST_F(WorkerManagerTest, TheHiredComeBackAtTheStartAndEachPurchaseAddsOne) {
    EXPECT_TRUE(Farmers().empty()) << "none hired yet";
    // The counts have to be in place before PrepareCharacters, which brings back as many workers
    // as they say.
    IdleInventory::GetCharacterData(Item("farmer"))->buyCount = 2;
    IdleInventory::GetCharacterData(Item("ghost"))->buyCount = 2; // It has no template, so nobody comes.
    manager->PrepareCharacters();
    // Two farmers and no ghosts, although both counts are 2.
    ASSERT_EQ(Farmers().size(), 2u);
    // The barn has no position of its own in the land, so the door's local position is also its
    // place in the world.
    EXPECT_EQ(Farmers()[0]->Position(), Engine::Vec3(4, 0, 2));
    EXPECT_NEAR(Engine::ToEuler(Farmers()[0]->Rotation()).y, 90, 1e-3f);

    manager->OnCharacterBuy(Item("farmer"));
    manager->OnCharacterBuy(Item("ghost"));
    // Two brought back and one bought make three; the ghost's purchase again adds nobody.
    EXPECT_EQ(Farmers().size(), 3u);
}

} // namespace
