/*
 * Lays a key at the component's own position and remembers in the save, under `saveKey`, that it
 * was picked up. On start, with the star system active, the flag is loaded first, since
 * `IsKeyWanted` decides by it whether `SpawnKey` runs. The pick-up event then clears `_key` and
 * stores the flag.
 */
#include "game/lands/progression/key_spawner.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "framework/core/saves/saves.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/lands/preland_system_container.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "game/world/zones/episode_lock.h"
#include "game/world/zones/progression_mode.h"

namespace Game {

void KeySpawner::Describe(Fields& fields) {
    fields("saveKey", saveKey);
    fields.Status("isSpawned", _isSpawned);
    fields.Method("SpawnKey", [this] { SpawnKey(); });
}

void KeySpawner::OnStart() {
    if (!Shared<ProgressionMode>().isStarSystemActive)
        return;
    Load();
    if (IsKeyWanted())
        SpawnKey();
}

void KeySpawner::Load() {
    _isSpawned = Saves::Load(saveKey, false);
}

// A stored pick-up settles nothing alone: with the flag set, an unpaid map and 0 keys held give
// true, while 1 key held or a paid map gives false. Without a preland container or recorder the
// map counts as unpaid.
bool KeySpawner::IsKeyWanted() const {
    if (!_isSpawned)
        return true;
    const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance();
    const bool isPaid =
        preland && preland->mapProgressionRecorder && preland->mapProgressionRecorder->IsMapPaid(CurrentLand());
    return !isPaid && IdleInventory::TotalKey() <= 0;
}

void KeySpawner::SpawnKey() {
    const Template<>& source = GameSettings::Current().keyTemplate;
    // One key at a time: while `_key` is set, a repeated call does nothing.
    if (!source || _key)
        return;
    Object& object = Pool::Spawn(source.Source(), GetObject().Position(), GetObject().Rotation(), nullptr);
    Key& key = object.Require<Key>();
    key.SetCurrentState(ResourceItem::State::Idle);
    key.pickable = true;
    if (key.modelCollider)
        key.modelCollider->SetEnabled(true);
    key.onPickedUp.Subscribe(this, [this](ResourceItem& picked) { OnKeyPickedUp(picked); });
    _key = key;
}

void KeySpawner::OnKeyPickedUp(ResourceItem& key) {
    key.onPickedUp.Unsubscribe(this);
    _key = nullptr;
    _isSpawned = true;
    Saves::Save(saveKey, true);
}

} // namespace Game
