/*
 * Fills a hire row from the character's record and passes its purchases on to `IdleInventory`.
 * `LoadData` has to run first: it fetches the record and works out the prices that the purchase
 * callbacks later hand over. Without a record the row counts as maxed and the callbacks do
 * nothing.
 */
#include "framework/idle/upgrades/character_hire_view.h"

#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/upgrades/upgrade_links.h"

namespace VornikStudio {

Event<>& CharacterHireView::onIdleViewBuySuccess() {
    // The local type gives hire rows a shared event of their own.
    struct List : Event<> {};
    return Shared<List>();
}

void CharacterHireView::OnCreate() {
    UIIdleView::OnCreate();
    Shared<UpgradeLinks>().onWorkerBought.Subscribe(this, [this] { Reload(); });
}

// Needs a record. With a price of 100 and 30 already paid into the zone, the first hire costs 70;
// paying in more than 100 makes it 0, and later hires cost the full price.
int CharacterHireView::HirePrice() const {
    const int price = _data->Price().amount;
    if (_data->buyCount != 0)
        return price;
    const auto& paid = Shared<UpgradeLinks>().paidIntoHireZone;
    return std::max(price - (paid ? paid(Item()) : 0), 0);
}

void CharacterHireView::LoadData() {
    _data = IdleInventory::GetCharacterData(Item());
    ViewItem = item;
    if (!_data) {
        ViewItem->IsMax = true;
        return;
    }
    IdleViewNumbers& view = *ViewItem;
    view.Level = _data->buyCount;
    view.TotalCount = _data->totalCount;
    view.SetProgress(_data->buyCount, _data->totalCount);
    view.IsMax = _data->IsMax();
    // A kind with all its hires made needs no price, and may have none.
    if (view.IsMax)
        return;
    view.Price = HirePrice();
    view.TicketPrice = _data->Price().ticketAmount;
    view.CanBuy = IdleInventory::CanBuy(view.Price);
    view.CanBuyWithTicket = IdleInventory::CanBuyWithTicket(view.TicketPrice);
    view.CostType = _data->Price().costType;
}

bool CharacterHireView::CanBuyNow() {
    // Works the price out afresh, since the zone may have taken money after the last load. `IsMax`
    // is tested first because a maxed kind may have no price to read.
    return _data && !_data->IsMax() && IdleInventory::CanBuy(HirePrice());
}

void CharacterHireView::OnBuyCompleted(bool success) {
    if (success && _data)
        IdleInventory::BuyWorker(*_data, ViewItem->Price, false);
}

void CharacterHireView::OnTicketCompleted(bool success) {
    if (success && _data)
        IdleInventory::BuyWorkerWithTicket(*_data, ViewItem->TicketPrice);
}

void CharacterHireView::OnRewardCompleted(bool success) {
    if (success && _data)
        IdleInventory::BuyWorker(*_data, ViewItem->Price, true);
}

void CharacterHireView::SendEvent(bool success, CostType costType) {
    if (success && _data)
        Shared<UpgradeLinks>().onCharacterHire(Item().id, _data->buyCount, costType);
}

} // namespace VornikStudio
