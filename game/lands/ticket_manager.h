// The ticket currency, as the reward and card pop-ups use it. It only reads and changes the total in memory.
#pragma once

#include "game/prelude.h"

namespace Game {

class TicketManager {
public:
    int GetTicketCount() const;
    void EarnTicket(int amount);
    void SpendTicket(int amount); // Never more than the total.
};

} // namespace Game
