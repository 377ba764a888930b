/*
 * Creates characters from their items' templates at one spawn point. The start pass works from the
 * inventory's purchase counts, and a later purchase adds a single character. Both go through the
 * `CharacterSpawner` instance, which must exist by then.
 */
#include "framework/idle/characters/worker_manager.h"

#include "engine/content/fields.h"
#include "framework/idle/economy/idle_inventory.h"

namespace VornikStudio {

Object* CharacterSpawner::CreateCharacter(const CharacterItem& characterItem, const Object& spawnPoint) {
    if (!characterItem.templateObject)
        return nullptr;
    // Climbs to the topmost parent, so that new characters hang from the root and not from the
    // spawner.
    Object* root = &GetObject();
    while (root->Parent())
        root = root->Parent();
    return &characterItem.templateObject.Source().Instantiate(root, [&](Object& character) {
        character.SetPosition(spawnPoint.Position());
        character.SetLocalRotation(spawnPoint.LocalRotation());
    });
}

void WorkerManager::Describe(Fields& fields) {
    fields("spawnPoint", _spawnPoint)("targetCharacterItems", _targetCharacterItems);
    fields.Method("OnCharacterBuy", [this](const std::any& payload) {
        // A payload that does not hold exactly a `CharacterItem*` gives null here and is ignored.
        if (auto* bought = std::any_cast<CharacterItem*>(&payload))
            OnCharacterBuy(**bought);
    });
}

void WorkerManager::PrepareCharacters() {
    // Makes one character per purchase: a listed item with a `buyCount` of 3 gives three. Records
    // whose id is not in the list are passed over.
    for (const auto& [id, record] : IdleInventory::Characters())
        for (const Ref<CharacterItem>& item : _targetCharacterItems)
            for (int made = 0; item->id == id && made < record->buyCount; ++made)
                CharacterSpawner::Instance()->CreateCharacter(record->GetIdleItem(), *_spawnPoint);
}

void WorkerManager::OnCharacterBuy(CharacterItem& bought) {
    CharacterSpawner::Instance()->CreateCharacter(bought, *_spawnPoint);
}

} // namespace VornikStudio
