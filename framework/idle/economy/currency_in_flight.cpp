#include "framework/idle/economy/currency_in_flight.h"

#include <map>

namespace VornikStudio::CurrencyInFlight {

namespace {

struct Ledger {
    std::map<Share, std::function<void()>> shares; // In the order granted.
    Share next = 1;
};

Ledger& TheLedger() {
    static Ledger ledger;
    return ledger;
}

} // namespace

Share Add(std::function<void()> credit) {
    Ledger& ledger = TheLedger();
    const Share share = ledger.next++;
    ledger.shares.emplace(share, std::move(credit));
    return share;
}

bool Land(Share share) {
    Ledger& ledger = TheLedger();
    const auto found = ledger.shares.find(share);
    if (found == ledger.shares.end())
        return false;
    // Out of the ledger before it pays: paying may save, and the save must not pay it again.
    std::function<void()> credit = std::move(found->second);
    ledger.shares.erase(found);
    if (credit)
        credit();
    return true;
}

void CreditOutstanding() {
    std::map<Share, std::function<void()>> due = std::move(TheLedger().shares);
    TheLedger().shares.clear();
    for (auto& [share, credit] : due)
        if (credit)
            credit();
}

std::size_t OutstandingCount() {
    return TheLedger().shares.size();
}

} // namespace VornikStudio::CurrencyInFlight
