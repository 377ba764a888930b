/*
 * Keeps a count per kind of collectible and fills it from pick-ups in the scene. When an object
 * tagged "Player" enters a pick-up's trigger, the pick-up hands its value and kind to the manager
 * singleton and destroys itself. The manager then changes or creates the entry of that kind and
 * raises the change event. All counts live in the one `currencies` list, which is also what is
 * saved and loaded.
 */
#include "game/world/templates/collectibles.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "framework/core/events/game_events.h"
#include "framework/core/settings/game_settings.h"

#include <algorithm>

namespace Game::Templates {

void CollectibleItem::Describe(Fields& fields) {
    fields("type", type)("factorType", factorType)("collectible", collectible);
}

void CurrencyItem::Describe(Fields& fields) {
    fields("type", type)("amount", amount);
}

void CollectibleManager::Describe(Fields& fields) {
    fields("currencies", currencies)("allCollectableItems", allCollectableItems)("onCurrencyChange", onCurrencyChange);
}

void CollectibleManager::OnStart() {
    // A list that already has entries, authored or loaded, is left as it is. Otherwise each kind
    // but None starts at 0.
    if (!currencies.empty())
        return;
    for (CollectibleItem::Type type : MembersOf<CollectibleItem::Type>())
        if (type != CollectibleItem::Type::None)
            currencies.push_back({.type = type});
}

CurrencyItem* CollectibleManager::Find(CollectibleItem::Type type) {
    // The pointer aims into the vector, so it must not be kept across a `push_back`, which may
    // move the entries.
    const auto found = std::ranges::find(currencies, type, &CurrencyItem::type);
    return found == currencies.end() ? nullptr : &*found;
}

void CollectibleManager::Changed() {
    if (onCurrencyChange)
        onCurrencyChange->Raise();
}

void CollectibleManager::AddAmount(int amount, CollectibleItem::Type collectableType) {
    // A kind without an entry gets one that starts at the amount, so adding does not depend on
    // OnStart having filled the list.
    if (CurrencyItem* entry = Find(collectableType))
        entry->amount += amount;
    else
        currencies.push_back({.type = collectableType, .amount = amount});
    Changed();
}

void CollectibleManager::RemoveAmount(int amount, CollectibleItem::Type type) {
    // Taking 5 from 3 gives max(0, -2), so 0 is left. A kind without an entry gets none, yet the
    // event is still raised.
    if (CurrencyItem* entry = Find(type))
        entry->amount = std::max(0, entry->amount - amount);
    Changed();
}

int CollectibleManager::GetCollectibleType1Amount() const {
    const auto found = std::ranges::find(currencies, CollectibleItem::Type::CollectibleType1, &CurrencyItem::type);
    return found == currencies.end() ? 0 : found->amount;
}

std::optional<CurrencyItem> CollectibleManager::MaxCurrencyItem() const {
    std::optional<CurrencyItem> best;
    // The strict comparison keeps the first of equal entries: with 5, 8, 8 the second entry wins.
    for (const CurrencyItem& entry : currencies)
        if (entry.type != CollectibleItem::Type::None && (!best || entry.amount > best->amount))
            best = entry;
    return best;
}

std::optional<CurrencyItem> CollectibleManager::MinCurrencyItem() const {
    std::optional<CurrencyItem> best;
    // Entries at 0 take part, so a kind that was never collected can be the minimum.
    for (const CurrencyItem& entry : currencies)
        if (entry.type != CollectibleItem::Type::None && (!best || entry.amount < best->amount))
            best = entry;
    return best;
}

void CollectibleManager::SaveData() {
    Saves::Save(DataKey(), currencies, GameSettings::Current().AppendFilePath(DataKey()));
}

void CollectibleManager::LoadData() {
    // Loading does not raise `onCurrencyChange`; whoever shows the counts has to read them
    // afterwards.
    Saves::TryLoad(DataKey(), currencies, GameSettings::Current().AppendFilePath(DataKey()));
}

void Collectible::Describe(Fields& fields) {
    fields("type", type)("factorType", factorType)("valueOfCollectible", valueOfCollectible);
}

void Collectible::OnStart() {
    const Ref<CollectibleManager> manager = CollectibleManager::Instance();
    // The kind's number is the index, so None occupies slot 0 and CollectibleType1 needs a list of
    // at least two. With a shorter list the item stays empty.
    const auto index = static_cast<std::size_t>(type);
    if (manager && index < manager->allCollectableItems.size())
        _collectableItem = manager->allCollectableItems[index];
}

void Collectible::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() != "Player")
        return;
    // Without a manager nothing is counted, but the pick-up still disappears.
    if (const Ref<CollectibleManager> manager = CollectibleManager::Instance())
        manager->AddAmount(valueOfCollectible, type);
    GetObject().Destroy();
}

} // namespace Game::Templates
