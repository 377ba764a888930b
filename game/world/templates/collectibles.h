// Pick-ups that count into a small saved purse: the player runs over a coin and the manager adds its value to that
// coin's kind. A kit piece for scenes; the game's own money goes through the economy instead.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "framework/core/saves/saves.h"
#include "framework/core/singleton.h"
#include "game/prelude.h"

#include <optional>
#include <vector>

namespace VornikStudio {
class VoidEvent;
}

namespace Game::Templates {

// What can be collected, and which way it moves the count: a designer asset per kind.
class CollectibleItem : public Asset {
public:
    enum class Type { None, CollectibleType1 };
    enum class FactorType { None, Positive, Negative };

    Type type = Type::None;
    FactorType factorType = FactorType::None;
    Template<Object> collectible; // What a scene places of this kind.

    void Describe(Fields& fields) override;
};
ENGINE_ENUM_NAMES(CollectibleItem::Type, None, CollectibleType1)
ENGINE_ENUM_NAMES(CollectibleItem::FactorType, None, Positive, Negative)

struct CurrencyItem {
    CollectibleItem::Type type = CollectibleItem::Type::None;
    int amount = 0;

    void Describe(Fields& fields);
    bool operator==(const CurrencyItem&) const = default;
};

class CollectibleManager : public Singleton<CollectibleManager>, public ISaveData {
public:
    std::vector<CurrencyItem> currencies;
    std::vector<Ref<CollectibleItem>> allCollectableItems; // Indexed by the kind's number.
    Ref<VoidEvent> onCurrencyChange;

    void Describe(Fields& fields) override;

    void AddAmount(int amount, CollectibleItem::Type collectableType);
    void RemoveAmount(int amount, CollectibleItem::Type type); // Never below 0.
    int GetCollectibleType1Amount() const;
    // Among the kinds other than None; none when there is no such entry.
    std::optional<CurrencyItem> MaxCurrencyItem() const;
    std::optional<CurrencyItem> MinCurrencyItem() const;
    void SetTotalCollectibleCount() {}
    int GetTotalCollectibleCount() const { return 0; }

    std::string DataKey() const override { return "CollectibleData"; }
    void SaveData() override;
    void LoadData() override; // Keeps the current list when nothing is stored.

private:
    void OnStart() override;
    CurrencyItem* Find(CollectibleItem::Type type);
    void Changed();
};

class Collectible : public Component {
public:
    CollectibleItem::Type type = CollectibleItem::Type::None;
    CollectibleItem::FactorType factorType = CollectibleItem::FactorType::None;
    int valueOfCollectible = 1;

    void Describe(Fields& fields) override;

    const Ref<CollectibleItem>& CollectableItem() const { return _collectableItem; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<CollectibleItem> _collectableItem;
};

} // namespace Game::Templates
