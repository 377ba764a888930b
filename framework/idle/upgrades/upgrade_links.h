// What the upgrade list needs from the systems above the framework: the rewarded ad, analytics, the land's progress and
// its workers. Those systems connect here while they wire (`Shared<UpgradeLinks>()`); until one does, the list does
// without it: no ad is offered, nothing is reported, tickets are the inventory's and every level counts as past the
// first.
#pragma once

#include "framework/core/popups/pop_up_types.h"
#include "framework/core/remote/cost_type.h"
#include "framework/idle/economy/upgrade_line.h"

#include <functional>
#include <optional>

namespace VornikStudio {

class CharacterItem;

// Where a report of the upgrade list stands among its kind.
enum class UpgradeReportCategory { Offer, Zone, Button };
ENGINE_ENUM_NAMES(UpgradeReportCategory, Offer, Zone, Button)

struct UpgradeLinks {
    // Shows a rewarded ad and calls back with whether it was watched to the end.
    std::function<void(std::function<void(bool)>)> displayRewardedAd;
    // The tickets that the land counts as held; the inventory's total when empty.
    std::function<int()> heldTickets;
    // The player's level; empty while there is no level system, which then holds no mark back.
    std::function<std::optional<int>()> playerLevel;
    // What has been paid into the hire zone of a worker of this kind that waits on one; 0 when none does.
    std::function<int(const CharacterItem&)> paidIntoHireZone;

    // Raised by the systems above.
    Event<> onWorkerBought;
    Event<int> onPlayerLevelChange;
    Event<> onMapChange; // The land is about to be left.

    // Raised by the upgrade list, for analytics. Levels are the ones bought, counted from 1.
    Event<const std::string&, CharacterUpgradeType, int, CostType> onCharacterUpgrade;
    Event<const std::string&, FeatureUpgradeType, int, CostType> onFeatureUpgrade;
    Event<const std::string&, int, CostType> onCharacterHire; // With the number hired after it.
    Event<const std::string&, UpgradeReportCategory, OfferOutcome> onPopUpReport;

    int HeldTickets() const;
    bool IsPastFirstLevel() const;
};

} // namespace VornikStudio
