/*
 * Keeps each economy record in step with its item, its save and the remote levels. Saving reduces
 * costs and lines to paid amounts, values and levels. Reading rebuilds them without prices, so
 * SetIdleItem has to lay the item's prices back over a record that was read. UpgradeLevel advances
 * a line and passes the new value to the virtual SetStat, through which buildings and characters
 * change their own stats. Hire prices live in the character's item and not in its record, which is
 * why characters price themselves differently.
 */
#include "framework/idle/economy/records.h"

#include "engine/content/fields.h"
#include "framework/idle/economy/idle_inventory.h"

#include <fmt/format.h>

namespace VornikStudio {
namespace {

// The saved forms of costs and lines, which leave the prices out.
struct SavedCost {
    int paidAmount = 0;
    int paidRewardAmount = 0;
    int paidTicketAmount = 0;

    static SavedCost Of(const Cost& cost) { return {cost.paidAmount, cost.paidRewardAmount, cost.paidTicketAmount}; }

    // Whatever is not set here keeps the defaults of a new Cost until CopyFrom lays a designed
    // cost over it.
    Cost Restore() const {
        Cost cost;
        cost.paidAmount = paidAmount;
        cost.paidRewardAmount = paidRewardAmount;
        cost.paidTicketAmount = paidTicketAmount;
        return cost;
    }

    void Describe(Fields& fields) {
        fields("paidAmount", paidAmount)("paidRewardAmount", paidRewardAmount)("paidTicketAmount", paidTicketAmount);
    }
};

struct SavedSlot {
    SavedCost cost;
    float value = 0;

    void Describe(Fields& fields) { fields("cost", cost)("value", value); }
};

struct SavedLine {
    int level = 0;
    std::vector<SavedSlot> list;

    static SavedLine Of(const IdleLevelUpgrade& line) {
        SavedLine saved{line.level, {}};
        for (const IdleUpgradeSlot& slot : line.list)
            saved.list.push_back({SavedCost::Of(slot.cost), slot.value});
        return saved;
    }

    IdleLevelUpgrade Restore() const {
        IdleLevelUpgrade line;
        for (const SavedSlot& slot : list)
            line.list.push_back({slot.cost.Restore(), slot.value});
        // SlotCount reads the list, so the clamp has to follow the loop. With three slots a saved
        // level of 5 becomes 3 and one of -1 becomes 0, which keeps every level above 0 backed by
        // a current slot.
        line.level = std::clamp(level, 0, line.SlotCount());
        return line;
    }

    void Describe(Fields& fields) { fields("level", level)("list", list); }
};

// Saved levels keep their values and what was paid toward them; levels the designer has added since are appended.
void LayPricesOver(IdleLevelUpgrade& line, const IdleLevelUpgrade& designed) {
    // Indexes rise one by one, so an appended slot lands exactly at its designed index. With two
    // slots in the record and four designed, slots 0 and 1 take new prices, then 2 and 3 are
    // added. Slots beyond the designed count are left alone.
    for (int index = 0; index < designed.SlotCount(); ++index) {
        if (IdleUpgradeSlot* slot = line.SlotAt(index))
            slot->cost.CopyFrom(designed.list[index].cost);
        else
            line.list.push_back(designed.list[index].Unpaid());
    }
}

// The fallback covers two cases: the level has no remote entry, or its entry gives no cost.
int RemotePrice(const IdleRemoteLevels& levels, int level, int fallback) {
    const IdleRemoteItem* remote = levels.Find(level);
    return remote ? remote->Cost.value_or(fallback) : fallback;
}

} // namespace

// Every record

template <class TItem, class TUpgradeType>
IdlePersistData<TItem, TUpgradeType>::IdlePersistData(bool isAvailable, bool isUnlocked, TItem& item)
    : id(item.id), available(isAvailable), unlocked(isUnlocked) {
    // The record has no lines yet, so this gives it an unpaid copy of each line of the item.
    SetIdleItem(item);
}

template <class TItem, class TUpgradeType>
void IdlePersistData<TItem, TUpgradeType>::Describe(Fields& fields) {
    // These copies serve both directions: they are filled from the record first and, when reading,
    // turned back into it below.
    SavedCost savedCost = SavedCost::Of(cost);
    OrderedMap<std::string, SavedLine> savedLines;
    for (const auto& [name, line] : upgrades)
        savedLines[name] = SavedLine::Of(line);

    fields("id", id)("available", available)("unlocked", unlocked)("cost", savedCost)("upgrades", savedLines);
    // Writing has to end here. Going on would replace the living record's costs with restored
    // ones, which carry no prices.
    if (!fields.IsReading())
        return;

    cost = savedCost.Restore();
    // Lines that the save lacks are dropped too; SetIdleItem adds them again from the item.
    upgrades.clear();
    for (const auto& [name, line] : savedLines)
        upgrades[name] = line.Restore();
}

template <class TItem, class TUpgradeType>
std::string IdlePersistData<TItem, TUpgradeType>::ToString() const {
    return fmt::format("id {}, upgrades {}", id, upgrades.size());
}

template <class TItem, class TUpgradeType>
void IdlePersistData<TItem, TUpgradeType>::SetIdleItem(TItem& item) {
    _idleItem = item;
    // Decided at compile time: for an item type without a cost field the record's own cost stays
    // as it is.
    if constexpr (requires { item.cost; })
        cost.CopyFrom(item.cost);
    // Walks the item's lines only, so a line that the record has and the item lacks keeps its
    // state.
    for (const auto& [type, designed] : item.upgrades) {
        if (IdleLevelUpgrade* line = GetUpgradeBy(type))
            LayPricesOver(*line, designed);
        else
            upgrades[std::string(NameOf(type))] = designed.Unpaid();
    }
}

template <class TItem, class TUpgradeType>
void IdlePersistData<TItem, TUpgradeType>::SetRemoteLevels(const IdleRemoteLevels& levels) {
    // Only level 1 matters for a single purchase. Without it, or without a cost in it, the present
    // price stays.
    cost.amount = RemotePrice(levels, 1, cost.amount);
}

template <class TItem, class TUpgradeType>
bool IdlePersistData<TItem, TUpgradeType>::UpgradeLevel(TUpgradeType type) {
    IdleLevelUpgrade* line = GetUpgradeBy(type);
    if (!line || !line->NextUpgradeSlot())
        return false;
    // The next slot at the old level is the current slot at the new one: at level 0 the check saw
    // list[0], and at level 1 CurrentUpgradeSlot is again list[0]. It therefore cannot be null
    // below.
    ++line->level;
    SetStat(type, line->CurrentUpgradeSlot()->value);
    return true;
}

// The header declares these instantiations extern and the bodies are in this file, so a new kind
// of record needs its line in both places.
template struct IdlePersistData<BuildingItem, BuildingUpgradeType>;
template struct IdlePersistData<CharacterItem, CharacterUpgradeType>;
template struct IdlePersistData<FeatureItem, FeatureUpgradeType>;

// Buildings

BuildingPersistData::BuildingPersistData(bool isAvailable, bool isUnlocked, BuildingItem& item)
    : IdlePersistData(isAvailable, isUnlocked, item) {
    // The base constructor handles costs and lines only; the starting stats come from here.
    CopyValuesFrom(item);
}

void BuildingPersistData::Describe(Fields& fields) {
    IdlePersistData::Describe(fields);
    fields("inputCapacity", inputCapacity)("outputCapacity", outputCapacity);
    fields("produceDuration", produceDuration)("tileSpeed", tileSpeed);
}

void BuildingPersistData::CopyValuesFrom(const BuildingItem& item) {
    inputCapacity = item.inputCapacity;
    outputCapacity = item.outputCapacity;
    produceDuration = item.produceDuration;
    tileSpeed = item.tileSpeed;
}

void BuildingPersistData::CopyValuesFromSavedPersist(const BuildingPersistData& saved) {
    inputCapacity = saved.inputCapacity;
    outputCapacity = saved.outputCapacity;
    produceDuration = saved.produceDuration;
    tileSpeed = saved.tileSpeed;
    // Cost and lines come over with whatever prices `saved` holds, and a record fresh from reading
    // holds none until SetIdleItem has run on it.
    cost = saved.cost;
    upgrades = saved.upgrades;
}

// The value replaces the stat and is not added to it. Capacities drop the fraction, so 7.9 gives
// 7.
void BuildingPersistData::SetStat(BuildingUpgradeType type, float value) {
    switch (type) {
    case BuildingUpgradeType::ProduceDuration: produceDuration = value; break;
    case BuildingUpgradeType::InputCapacity: inputCapacity = static_cast<int>(value); break;
    case BuildingUpgradeType::OutputCapacity: outputCapacity = static_cast<int>(value); break;
    case BuildingUpgradeType::TileSpeed: tileSpeed = value; break;
    }
}

// Characters

CharacterPersistData::CharacterPersistData(CharacterItem& item) : IdlePersistData(true, true, item) {
    CopyValuesFrom(item);
    // A player starts with one already bought, so with a purchaseCount of 1 IsMax holds from the
    // beginning.
    if (dynamic_cast<const PlayerItem*>(&item))
        buyCount = 1;
}

void CharacterPersistData::Describe(Fields& fields) {
    IdlePersistData::Describe(fields);
    fields("isFibonacciIncrement", isFibonacciIncrement);
    fields("backCollectCapacity", backCollectCapacity)("frontCollectCapacity", frontCollectCapacity);
    fields("movementSpeed", movementSpeed)("hitPower", hitPower)("stackDuration", stackDuration);
    fields("buyCount", buyCount)("totalCount", totalCount);
    // Hire costs belong to the item, and a record being read may not have one yet. Writing does
    // need the item, since HireCostAmounts dereferences it.
    if (!fields.IsReading()) {
        std::vector<SavedCost> hireCosts;
        for (const Cost& hireCost : HireCostAmounts())
            hireCosts.push_back(SavedCost::Of(hireCost));
        fields("hireCostAmounts", hireCosts);
    }
    fields("costAmounts", costAmounts);
}

void CharacterPersistData::CopyValuesFrom(const CharacterItem& item) {
    backCollectCapacity = item.backCollectCapacity;
    frontCollectCapacity = item.frontCollectCapacity;
    movementSpeed = item.movementSpeed;
    hitPower = item.hitPower;
    stackDuration = item.stackDuration;
    // The limit follows the item, and buyCount is not touched.
    totalCount = item.purchaseCount;
}

void CharacterPersistData::CopyValuesFromSavedPersist(const CharacterPersistData& saved) {
    // A starting stat that the designer has raised since the save benefits old players too.
    hitPower = std::max(hitPower, saved.hitPower);
    // This record must already hold the item's stats for the comparison to mean anything. If the
    // item now starts at 5, a saved 4 gives 5 and an upgraded 6 stays 6.
    backCollectCapacity = std::max(backCollectCapacity, saved.backCollectCapacity);
    frontCollectCapacity = std::max(frontCollectCapacity, saved.frontCollectCapacity);
    movementSpeed = std::max(movementSpeed, saved.movementSpeed);

    // Has to come before the stack duration below, which is looked up in the lines copied here. At
    // level 0 there is no current slot and the item's duration stays.
    upgrades = saved.upgrades;
    available = saved.available;
    unlocked = saved.unlocked;
    buyCount = saved.buyCount;

    // Smaller is better here, so it comes from the bought level and not from a comparison.
    if (IdleLevelUpgrade* line = GetUpgradeBy(CharacterUpgradeType::stack_duration); line && line->CurrentUpgradeSlot())
        stackDuration = line->CurrentUpgradeSlot()->value;
}

void CharacterPersistData::SetRemoteLevels(const IdleRemoteLevels& levels) {
    // Hire levels count those already hired, so they start at 0.
    int alreadyHired = 0;
    // The list is the item's own, so new prices reach every record that shares the item. The first
    // price takes remote level 0, the second level 1; a price without a remote one stays.
    for (Cost& hireCost : HireCostAmounts())
        hireCost.amount = RemotePrice(levels, alreadyHired++, hireCost.amount);
}

const Cost& CharacterPersistData::Price() const {
    const std::vector<Cost>& prices = HireCostAmounts();
    if (prices.empty())
        throw ContentError(fmt::format("{}: costAmounts: a kind that is hired needs a price", GetIdleItem().Path()));
    // With three prices, a buyCount of 2 takes prices[2], while a count of 3, or any count under
    // isFibonacciIncrement, takes prices[0]. std::ssize is signed, which keeps the comparison with
    // an int signed.
    const bool hasOwnPrice = !isFibonacciIncrement && buyCount >= 0 && buyCount < std::ssize(prices);
    return prices[hasOwnPrice ? buyCount : 0];
}

// Price throws when the kind has no hire prices, and so do this check and the ticket one.
bool CharacterPersistData::CanBuy() const {
    return IdleInventory::CanBuy(Price().amount);
}

bool CharacterPersistData::CanBuyWithTicket() const {
    return IdleInventory::CanBuyWithTicket(Price().ticketAmount);
}

void CharacterPersistData::SetStat(CharacterUpgradeType type, float value) {
    switch (type) {
    case CharacterUpgradeType::front_capacity: frontCollectCapacity = static_cast<int>(value); break;
    case CharacterUpgradeType::back_capacity: backCollectCapacity = static_cast<int>(value); break;
    case CharacterUpgradeType::speed: movementSpeed = value; break;
    case CharacterUpgradeType::stack_duration: stackDuration = value; break;
    case CharacterUpgradeType::hit_power: hitPower = value; break;
    }
}

// Features

void FeaturePersistData::CopyValuesFromSavedPersist(const FeaturePersistData& saved) {
    upgrades = saved.upgrades;
    available = saved.available;
    unlocked = saved.unlocked;
    // Two fields of the cost are taken over; the paid amounts, currency and cost type stay as this
    // record has them.
    cost.amount = saved.cost.amount;
    cost.ticketAmount = saved.cost.ticketAmount;
}

} // namespace VornikStudio
