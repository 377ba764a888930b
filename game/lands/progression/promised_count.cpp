/*
 * Every change is written under the count's own key. Checkout swaps the count for zero before
 * crediting it, so a promise made during the credit is kept and saved too.
 */
#include "game/lands/progression/promised_count.h"

#include "framework/core/saves/extra_data_handler.h"

namespace Game {

void PromisedCount::Load() {
    if (const std::optional<int> saved = Shared<ExtraDataHandler>().LoadExtraData<int>(_saveKey))
        _count = *saved;
}

void PromisedCount::Save() const {
    Shared<ExtraDataHandler>().SaveExtraData(_saveKey, _count);
}

void PromisedCount::Promise() {
    ++_count;
    Save();
}

void PromisedCount::Settle() {
    --_count;
    Save();
}

void PromisedCount::Checkout() {
    const int count = std::exchange(_count, 0);
    if (_earn && count != 0)
        _earn(count);
    Save();
}

} // namespace Game
