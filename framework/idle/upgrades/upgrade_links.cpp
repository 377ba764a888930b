/*
 * Answers from a connected system where there is one and from a default otherwise, sparing callers
 * the empty checks.
 */
#include "framework/idle/upgrades/upgrade_links.h"

#include "framework/idle/economy/idle_inventory.h"

namespace VornikStudio {

int UpgradeLinks::HeldTickets() const {
    return heldTickets ? heldTickets() : IdleInventory::TotalTicket();
}

bool UpgradeLinks::IsPastFirstLevel() const {
    const std::optional<int> level = playerLevel ? playerLevel() : std::nullopt;
    // An unknown level or 2 gives true; 1 gives false.
    return !level || *level > 1;
}

} // namespace VornikStudio
