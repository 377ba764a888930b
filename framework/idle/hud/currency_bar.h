// The HUD counter of one currency: it shows the total when it starts and follows every change the inventory announces.
#pragma once

#include "framework/core/hud/counter_bar.h"

namespace VornikStudio {

class Currency;

class CurrencyBar : public CounterBar {
public:
    void Describe(Fields& fields) override;
    const std::string& CurrencyId() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnCurrencyChange(Currency& currency, int change);

    Ref<Currency> _currency;
};

} // namespace VornikStudio
