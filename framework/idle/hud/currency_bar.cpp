#include "framework/idle/hud/currency_bar.h"

#include "engine/content/fields.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_inventory.h"

namespace VornikStudio {

void CurrencyBar::Describe(Fields& fields) {
    CounterBar::Describe(fields);
    fields.Required("currency", _currency);
}

const std::string& CurrencyBar::CurrencyId() const {
    return _currency->id;
}

void CurrencyBar::OnEnable() {
    IdleInventory::onCurrencyChange().Subscribe(this, &CurrencyBar::OnCurrencyChange);
}

void CurrencyBar::OnDisable() {
    IdleInventory::onCurrencyChange().Unsubscribe(this);
}

void CurrencyBar::OnStart() {
    UpdateCurrencyAmount(IdleInventory::GetCurrencyAmountBy(*_currency));
}

void CurrencyBar::OnCurrencyChange(Currency& currency, int /*change*/) {
    if (currency.id == _currency->id)
        UpdateCurrencyAmount(IdleInventory::GetCurrencyAmountBy(currency));
}

} // namespace VornikStudio
