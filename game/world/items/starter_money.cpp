#include "game/world/items/starter_money.h"

#include "engine/content/fields.h"
#include "framework/idle/items/resource_item.h"

namespace Game {

void StarterMoney::Describe(Fields& fields) {
    fields.Required("saveKey", _saveKey).Status("pickedUpCount", _pickedUpCount);
}

// A land reads its saves before its objects are first switched on, so either of the two may come first.
void StarterMoney::OnCreate() {
    CollectBills();
    HideTakenBills();
}

void StarterMoney::CollectBills() {
    if (!_bills.empty())
        return;
    for (ResourceItem* bill : GetObject().GetAllInChildren<ResourceItem>(Search::IncludeInactive)) {
        _bills.emplace_back(bill);
        bill->onPickedUp.Subscribe(this, [this](ResourceItem&) { ++_pickedUpCount; });
    }
}

void StarterMoney::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(_saveKey, _pickedUpCount);
}

void StarterMoney::LoadExtraData() {
    _pickedUpCount = Shared<ExtraDataHandler>().LoadExtraData<int>(_saveKey).value_or(0);
    CollectBills();
    HideTakenBills();
}

// Which bills went matters to nobody: the heap loses its top ones.
void StarterMoney::HideTakenBills() {
    const int gone = std::min<int>(_pickedUpCount, static_cast<int>(_bills.size()));
    for (int index = 0; index < gone; ++index)
        _bills[_bills.size() - 1 - index]->GetObject().SetActive(false);
}

} // namespace Game
