// The key that opens the next land for a star player: it lies in the land's forecourt until it is picked up, and it is
// paid at the gate's key zone. The pick-up is stored at once, but the key reaches the player's pocket a moment later
// and the pocket is saved only with the game: a key lost between the two is laid down again while the gate is unpaid
// and the player holds no key.
#pragma once

#include "framework/idle/items/resource_item.h"
#include "framework/idle/stacks/swallowing_stacks.h"
#include "game/prelude.h"

namespace Game {

class Key : public ResourceItem, public IProgressToken {
public:
    Kind TokenKind() const override { return Kind::Key; }
};

class KeySpawner : public Component {
public:
    static constexpr std::string_view kDefaultSaveKey = "spawn_plommiland_key";

    std::string saveKey{kDefaultSaveKey};

    void Describe(Fields& fields) override;

    bool IsSpawned() const { return _isSpawned; } // Picked up once: so the stored flag is named.
    const Key* SpawnedKey() const { return _key.Get(); }
    void Load();
    void SpawnKey();
    // Whether a key should lie here now.
    bool IsKeyWanted() const;

private:
    void OnStart() override;
    void OnKeyPickedUp(ResourceItem& key);

    bool _isSpawned = false;
    Ref<Key> _key;
};

} // namespace Game
