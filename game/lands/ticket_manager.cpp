/*
 * Forwards reading, earning and spending of tickets to the idle inventory, under the currency that
 * the current game settings name for tickets, so no total of its own is kept here.
 */
#include "game/lands/ticket_manager.h"

#include "framework/core/settings/game_settings.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_inventory.h"

namespace Game {

namespace {

Currency& TicketCurrency() {
    return *GameSettings::Current().ticketCurrency;
}

} // namespace

int TicketManager::GetTicketCount() const {
    return IdleInventory::GetCurrencyAmountBy(TicketCurrency());
}

void TicketManager::EarnTicket(int amount) {
    IdleInventory::EarnCurrency(amount, TicketCurrency());
}

void TicketManager::SpendTicket(int amount) {
    IdleInventory::SpendCurrency(amount, TicketCurrency());
}

} // namespace Game
