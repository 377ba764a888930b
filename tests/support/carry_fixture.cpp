/*
 * Writes a small scene as JSON into a ContentWorld, loads it and keeps the carrier's stack handler
 * for the test. The constructor works in order: item kinds, the test's own preparation, the
 * carrier and the references, then the scene. After that, Spawn and SpawnOnto take items from the
 * engine's pool and put them on the ground or on a pile, while Pile finds a storage by its
 * object's name.
 */
#include "tests/support/carry_fixture.h"

#include "engine/content/content.h"
#include "engine/scene/pool.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace VornikStudio;

// Each kind needs its currency in IdleReferences below too; a kind added here alone would get its
// files but no entry in that list.
constexpr std::string_view kKinds[] = {"chocolate", "milk", "grass", "garbage", "money", "star", "key"};

// An item of each kind, half a metre tall, that can be picked up from the ground.
void WriteKinds(ContentWorld& run) {
    for (const std::string_view kind : kKinds) {
        run.Write(fmt::format("currencies/{}.json", kind),
                  fmt::format(R"({{ "type": "Currency", "id": "{}" }})", kind));
        run.Write(fmt::format("items/{}.json", kind),
                  fmt::format(R"({{ "name": "{0}", "components": {{ "ResourceItem": {{
                      "currency": "currencies/{0}", "pickable": true, "useCustomItemSize": true,
                      "itemSize": [0.4, 0.5, 0.4] }} }} }})",
                              kind));
    }
}

} // namespace

CarryFixture::CarryFixture(Setup setup) {
    WriteKinds(run);
    // Runs after the kinds are written, so it can replace their files, but before the carrier and
    // IdleReferences, which overwrite anything it wrote under those names.
    if (setup.prepare)
        setup.prepare(run);
    run.Write("characters/carrier.json", fmt::format(R"({{ "type": "WorkerItem", "id": "carrier",
        "frontCollectCapacity": {}, "backCollectCapacity": {}, "stackDuration": {} }})",
                                                     kFrontCapacity, kBackCapacity, kStackSeconds));
    // Money fills the ticket, diamond and key roles as well, so "currencies/key" is listed as a
    // plain currency and is not the one that keyCurrency names.
    run.Write("IdleReferences.json", R"({ "type": "IdleReferences", "moneyCurrency": "currencies/money",
        "ticketCurrency": "currencies/money", "diamondCurrency": "currencies/money", "keyCurrency": "currencies/money",
        "currencies": ["currencies/money", "currencies/chocolate", "currencies/milk", "currencies/grass",
                       "currencies/garbage", "currencies/star", "currencies/key"],
        "characters": ["characters/carrier"] })");
    // Doubled braces come out as single ones; {0} to {4} are filled from the setup. The empty
    // defaults keep the JSON valid because carrier parts bring their own trailing comma and extra
    // objects their own leading one.
    run.Load(fmt::format(R"([
        {{ "name": "IdleInventory", "components": {{ "IdleInventory": {{}} }} }},
        {{ "name": "Carrier", "components": {{
            {1},
            {2}
            "CustomerBrain": {{ "characterItem": "characters/carrier" }},
            "{3}": {{ "economyCurrency": "currencies/money", "maxLabel": "Carrier/Max", "stackGenerators": [
                {{ "stackPlaces": "WorkerHand", "stackType": "{0}", "stackTransform": "Carrier/Front",
                   "collectableItems": ["currencies/chocolate", "currencies/milk"] }},
                {{ "stackPlaces": "WorkerBack", "stackTransform": "Carrier/Back", "collectableItems": ["currencies/grass"] }},
                {{ "stackPlaces": "Garbage", "stackTransform": "Carrier/Front", "collectableItems": ["currencies/garbage"] }},
                {{ "stackPlaces": "Money", "stackTransform": "Carrier", "collectableItems": ["currencies/money"] }},
                {{ "stackPlaces": "Diamond", "stackTransform": "Carrier",
                   "collectableItems": ["currencies/star", "currencies/key"] }}
            ] }} }},
          "children": [
            {{ "name": "Front", "position": [0, 1, 0.5], "children": [{{ "name": "Crate" }}] }},
            {{ "name": "Back", "position": [0, 1, -0.5] }},
            {{ "name": "Max", "active": false, "position": [0, 3, 0] }}
          ] }},
        {{ "name": "Shelf", "position": [5, 0, 0], "components": {{ "OutputStorage": {{
            "capacity": 20, "currencies": ["currencies/chocolate", "currencies/milk", "currencies/grass"] }},
            "BoxCollider": {{ "isTrigger": true, "size": 2 }} }} }},
        {{ "name": "Counter", "position": [-5, 0, 0], "components": {{ "InputStorage": {{
            "capacity": 20, "currencies": ["currencies/milk", "currencies/chocolate"] }},
            "BoxCollider": {{ "isTrigger": true, "size": 2 }} }} }},
        {{ "name": "Bin", "position": [0, 0, 5], "components": {{ "TrashStorage": {{
            "capacity": 1, "currencies": ["currencies/garbage"] }} }} }}
        {4}
    ])",
                         setup.frontStyle, setup.character, setup.carrierParts, setup.handler, setup.extraObjects));
    handler = &ContentWorld::Find("Carrier").Require<WorkerStackHandler>();
}

ResourceItem& CarryFixture::Spawn(std::string_view kind, Engine::Vec3 position) {
    const Engine::Template<ResourceItem> source(
        Engine::LoadAsset<Engine::ObjectTemplate>(fmt::format("items/{}", kind)));
    // The pool keeps an item's state: whoever spawns one sets it.
    ResourceItem& item = Engine::Pool::Spawn(source, position);
    // A recycled item may still be as its last use left it, for instance not pickable after
    // SpawnOnto, so both are set on each spawn.
    item.SetCurrentState(ResourceItem::State::Idle);
    item.pickable = true;
    return item;
}

ResourceItem& CarryFixture::SpawnOnto(Storage& pile, std::string_view kind) {
    ResourceItem& item = Spawn(kind, pile.GetObject().Position());
    // Spawn has just made the item pickable; this turns that off before the pile takes it, so that
    // it does not count as an item to pick up from the ground.
    item.pickable = false;
    pile.AddItem(item);
    return item;
}

Storage& CarryFixture::Pile(std::string_view name) {
    return ContentWorld::Find(name).Require<Storage>();
}

} // namespace Testing
