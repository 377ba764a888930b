/*
 * Lays remote values over records that already have their items. Buildings and characters share
 * OverlayRecord, which sends the levels of the price property to SetRemoteLevels and those of
 * other properties to the matching upgrade line. Features and zones take shorter paths of their
 * own. A character whose overlay applied in full then passes its lines on to its mutual kinds, so
 * their records must already be in the state.
 */
#include "framework/idle/economy/remote_overlay.h"

#include "framework/core/remote/remote_config_data.h"
#include "platform/log.h"

namespace VornikStudio::RemoteOverlay {
namespace {

void WarnIgnored(std::string_view id, std::string_view what) {
    Platform::Log::Warning("Remote values for \"{}\" are ignored from {} on", id, what);
}

// Levels count from 1. One just past the line's end extends it; one further out is skipped.
bool OverlayLine(IdleLevelUpgrade& line, const IdleRemoteLevels& levels, const Ref<Currency>& currency) {
    // With three slots, level 3 reshapes list[2] and level 4 becomes list[3]; level 6 would then
    // be skipped. New levels need to come in rising order, since a 5 met before the 4 is passed
    // over.
    for (const auto& [level, remoteLevel] : levels) {
        if (level < 1)
            return false;
        if (IdleUpgradeSlot* slot = line.SlotAt(level - 1))
            slot->CopyFrom(remoteLevel, currency);
        else if (level - 1 == line.SlotCount())
            line.list.push_back(IdleUpgradeSlot::FromRemote(remoteLevel, currency));
    }
    return true;
}

// True when the record has an entry and all of it applied.
template <class Record, class ToUpgradeType>
bool OverlayRecord(Record& record, const IdleRemoteItems& remotes, IdleRemotePropertyType priceProperty,
                   ToUpgradeType toUpgradeType) {
    const IdleRemotePropertyDictionary* properties = remotes.Find(record.id);
    if (!properties)
        return false;

    // Slots that the overlay touches are all given the item's currency.
    const Ref<Currency> currency = record.GetIdleItem().cost.currency;
    for (const auto& [property, levels] : *properties) {
        const auto type = toUpgradeType(property);
        // Tested first because the price property has no upgrade type and would otherwise end in
        // the warning below.
        if (property == priceProperty) {
            record.SetRemoteLevels(levels);
        } else if (type && !record.GetUpgradeBy(*type)) {
            // A line that the record lacks is built whole, without looking at the level numbers.
            record.upgrades[std::string(NameOf(*type))] = IdleLevelUpgrade::FromRemote(levels, currency);
        } else if (!type || !OverlayLine(*record.GetUpgradeBy(*type), levels, currency)) {
            WarnIgnored(record.id, EnumExtensions::GetEnumMemberValue(property));
            return false;
        }
    }
    return true;
}

// Existing levels take only the prices. A new level is priced like the last one in all else.
void OverlayFeatureLine(IdleLevelUpgrade& line, const std::vector<RemoteUpgradeSlot>& remoteSlots) {
    // A new level is copied from the last one, so an empty line offers nothing to start from.
    if (line.list.empty())
        return;
    for (std::size_t index = 0; index < remoteSlots.size(); ++index) {
        const RemoteUpgradeSlot& remote = remoteSlots[index];
        // The index never gets more than one step ahead of the list, so list[index] exists below.
        // With two slots and four remote ones, slot 2 copies slot 1 and slot 3 copies slot 2.
        if (index == line.list.size())
            line.list.push_back({line.list.back().cost.Unpaid(), remote.value});
        line.list[index].cost.amount = remote.cost.cost;
        line.list[index].cost.ticketAmount = remote.cost.ticketCost;
    }
}

} // namespace

void Apply(BuildingPersistData& record) {
    OverlayRecord(record, RemoteConfigData::Configs().buildings, IdleRemotePropertyType::Buy, ToBuildingUpgradeType);
}

void Apply(CharacterPersistData& record, const IdleData& state) {
    if (!OverlayRecord(record, RemoteConfigData::Configs().characters, IdleRemotePropertyType::Hire,
                       ToCharacterUpgradeType))
        return;

    IdleLevelUpgradesWrapper lines;
    // Amounts paid toward this record's lines are not handed on.
    for (const auto& [name, line] : record.upgrades)
        lines[name] = line.Unpaid();
    for (const Ref<CharacterItem>& mutual : record.GetIdleItem().mutualItems) {
        const std::shared_ptr<CharacterPersistData> follower = state.GetCharacterDataBy(*mutual);
        // Mutual kinds after a missing one keep their own lines.
        if (!follower)
            return WarnIgnored(record.id, "mutual kind " + mutual->id);
        // Replaces the whole set, including lines that only the follower had.
        follower->upgrades = lines;
    }
}

void Apply(FeaturePersistData& record) {
    const RemoteFeatureItem* remote = RemoteConfigData::Configs().remoteFeatureItems.Find(record.id);
    if (!remote)
        return;
    for (const auto& [key, remoteSlots] : remote->upgrades) {
        const auto type = EnumExtensions::FindEnumFromMemberValue<FeatureUpgradeType>(key);
        // An unknown key ends the overlay, while a known type whose line the record lacks is
        // passed over silently.
        if (!type)
            return WarnIgnored(record.id, key);
        if (IdleLevelUpgrade* line = record.GetUpgradeBy(*type))
            OverlayFeatureLine(*line, remoteSlots);
    }
}

void Apply(ZoneData& zone) {
    const IdleRemoteLevels* levels =
        RemoteConfigData::Configs().zones.TryGetPropertyLevels(zone.zoneID, IdleRemotePropertyType::Buy);
    // Only level 1 is used; without it, or without a cost in it, the zone keeps its price.
    if (const IdleRemoteItem* first = levels ? levels->Find(1) : nullptr)
        zone.zoneCost = first->Cost.value_or(zone.zoneCost);
}

} // namespace VornikStudio::RemoteOverlay
