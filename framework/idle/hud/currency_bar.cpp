/*
 * Keeps a counter equal to the inventory's total for one currency. On start the bar chooses one of
 * its two layouts and copies that layout's widgets into the fields inherited from `CounterBar`.
 * After that, both the inventory's change event and the raised object event lead to
 * `UpdateCurrencyAmount` with a freshly read total. The subscription to the inventory lasts only
 * while the bar is enabled.
 */
#include "framework/idle/hud/currency_bar.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_inventory.h"

namespace VornikStudio {

void CurrencyBarConfig::Describe(Fields& fields) {
    fields.Required("parent", parent).Required("text", text).Required("icon", icon)("targetTransform", targetTransform);
}

void CurrencyBar::Describe(Fields& fields) {
    CounterBar::Describe(fields);
    fields.Required("currency", currency)("diamondConfig", diamondConfig)("starConfig", starConfig);
    fields.Method("OnEventRaised", [this](const std::any& item) { OnEventRaised(item); });
}

const std::string& CurrencyBar::CurrencyId() const {
    return currency->id;
}

void CurrencyBar::OnStart() {
    const Ref<PersistManager> persist = PersistManager::Instance();
    // The built-in choice is a star player.
    const bool isStarSystem = !persist || !persist->IsDiamondSystemActive();
    const CurrencyBarConfig& active = isStarSystem ? starConfig : diamondConfig;
    const CurrencyBarConfig& other = isStarSystem ? diamondConfig : starConfig;
    // Both layouts may share one parent, which must then stay on.
    if (other.parent && other.parent != active.parent)
        other.parent->SetActive(false);
    if (active.parent) {
        active.parent->SetActive(true);
        text = active.text;
        icon = active.icon;
        // Without a target of its own, the layout's parent serves as one.
        targetTransform = active.targetTransform ? active.targetTransform : Ref<Object>(active.parent);
    }
    // The change event tells only of later changes, so the first total is read here.
    UpdateCurrencyAmount(IdleInventory::GetCurrencyAmountBy(*currency));
}

void CurrencyBar::OnEnable() {
    IdleInventory::onCurrencyChange().Subscribe(this, &CurrencyBar::TryUpdate);
}

void CurrencyBar::OnDisable() {
    IdleInventory::onCurrencyChange().Unsubscribe(this);
}

void CurrencyBar::TryUpdate(Currency& changed, int /*changeAmount*/) {
    // The total, not the change: several changes may reach the bar in one frame.
    if (&changed == currency.Get())
        UpdateCurrencyAmount(IdleInventory::GetCurrencyAmountBy(changed));
}

void CurrencyBar::OnEventRaised(const std::any& item) {
    const Tracked* raised = nullptr;
    // `any_cast` matches the stored type exactly: a `Ref<Currency>` is not found by asking for
    // `Ref<Tracked>`. Any other type leaves `raised` null.
    if (const auto* ref = std::any_cast<Ref<Tracked>>(&item))
        raised = ref->Get();
    else if (const auto* pointer = std::any_cast<Tracked*>(&item))
        raised = *pointer;
    else if (const auto* asset = std::any_cast<Ref<Currency>>(&item))
        raised = asset->Get();
    // Without the null test, an empty item would match a bar with no currency, which is
    // dereferenced next.
    if (raised && raised == currency.Get())
        UpdateCurrencyAmount(IdleInventory::GetCurrencyAmountBy(*currency));
}

} // namespace VornikStudio
