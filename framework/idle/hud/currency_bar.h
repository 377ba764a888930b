// The HUD counter of one currency: it shows the inventory's total and punches its icon at every change. Each bar has
// two layouts, one for a diamond player and one for a star player, and shows the one that fits.
#pragma once

#include "framework/core/hud/counter_bar.h"

#include <any>

namespace VornikStudio {

class Currency;

struct CurrencyBarConfig {
    Ref<Object> parent;
    Ref<Label> text;
    Ref<Image> icon;
    Ref<Object> targetTransform;

    void Describe(Fields& fields);
};

class CurrencyBar : public CounterBar {
public:
    Ref<Currency> currency;
    CurrencyBarConfig diamondConfig;
    CurrencyBarConfig starConfig;

    void Describe(Fields& fields) override;

    const std::string& CurrencyId() const override;

    // From an object event; the item may be any asset, and only this bar's currency counts.
    void OnEventRaised(const std::any& item);
    virtual void TryUpdate(Currency& changed, int changeAmount);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
};

// The ticket bar's own type, for whoever looks for it.
class TicketCurrencyBar : public CurrencyBar {};

} // namespace VornikStudio
