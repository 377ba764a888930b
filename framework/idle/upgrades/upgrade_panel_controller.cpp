/*
 * Keeps the exclamation marks in step with what the player can buy. `Initialize` finds the HUD
 * button, hands it the tabs and subscribes to the money, level and purchase events, which all end
 * in `CheckUpgrades`. That asks the tabs first and shows the marks from their answers.
 * `DestroyedByScene` drops those subscriptions, on a map change and before each new set-up.
 */
#include "framework/idle/upgrades/upgrade_panel_controller.h"

#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/upgrades/character_hire_view.h"
#include "framework/idle/upgrades/upgrade_links.h"
#include "framework/idle/upgrades/upgrade_panel.h"
#include "framework/idle/upgrades/upgrade_panel_button.h"
#include "framework/idle/upgrades/upgrade_pop_up.h"
#include "framework/idle/upgrades/upgrade_views.h"

namespace VornikStudio {

void UpgradePanelController::Describe(Fields& fields) {
    fields("upgradePanels", _upgradePanels)("closeButton", _closeButton);
    fields.Status("isExclamationMarkOpen", _openerMark.IsOpen());
}

void UpgradePanelController::Initialize(UpgradePopUp& popUp) {
    // The button is found even while inactive. It may also be absent, so later uses test it.
    _upgradePanelButton = FindFirst<UpgradePanelButton>(Search::IncludeInactive);
    for (const Ref<UpgradePanelSystem::UpgradePanel>& panel : _upgradePanels)
        panel->Initialize();
    if (_upgradePanelButton)
        _upgradePanelButton->Initialize(_upgradePanels);

    if (_closeButton) {
        // Unsubscribing first keeps a repeated set-up from closing twice on one tap. The handler
        // holds `popUp` by reference, so the pop-up must outlive it.
        _closeButton->onClick.Unsubscribe(this);
        _closeButton->onClick.Subscribe(this, [&popUp] { popUp.ClosePopUp(); });
    }

    // Fetched before subscribing, because `TryUpdate` compares each changed currency with it.
    _moneyCurrency = IdleInventory::References().moneyCurrency;
    DestroyedByScene(); // A second set-up must not listen twice.
    IdleInventory::onCurrencyChange().Subscribe(this, &UpgradePanelController::TryUpdate);
    UpgradeLinks& links = Shared<UpgradeLinks>();
    links.onMapChange.Subscribe(this, &UpgradePanelController::DestroyedByScene);
    links.onPlayerLevelChange.Subscribe(this, &UpgradePanelController::CheckLevel);
    CharacterHireView::onIdleViewBuySuccess().Subscribe(this, &UpgradePanelController::CheckUpgrades);
    CharacterUpgradeView::onIdleViewBuySuccess().Subscribe(this, &UpgradePanelController::CheckUpgrades);
    CheckUpgrades();
}

void UpgradePanelController::DestroyedByScene() {
    IdleInventory::onCurrencyChange().Unsubscribe(this);
    UpgradeLinks& links = Shared<UpgradeLinks>();
    links.onMapChange.Unsubscribe(this);
    links.onPlayerLevelChange.Unsubscribe(this);
    CharacterHireView::onIdleViewBuySuccess().Unsubscribe(this);
    CharacterUpgradeView::onIdleViewBuySuccess().Unsubscribe(this);
}

void UpgradePanelController::CheckUpgrades() {
    // Returning here leaves the marks as they stand; they are not cleared.
    if (!RemoteConfigData::Configs().isShopExclamationsActive || !Shared<UpgradeLinks>().IsPastFirstLevel())
        return;
    // This must run before the tabs' own marks are shown, since it makes each tab work out the
    // answer it remembers.
    SetExclamationMark(IsUpgradeAvailable());
    ActivateExclamationMarks();
}

void UpgradePanelController::TryUpdate(Currency& currency, int /*changeAmount*/) {
    // Compared by address: only a change to the very currency object kept at set-up counts.
    if (&currency == _moneyCurrency.Get())
        CheckUpgrades();
}

bool UpgradePanelController::IsUpgradeAvailable() {
    bool any = false;
    for (const Ref<UpgradePanelSystem::UpgradePanel>& panel : _upgradePanels)
        any = panel->IsUpgradeAvailable() || any; // Every tab is asked, so that each remembers its answer.
    return any;
}

void UpgradePanelController::ActivateExclamationMarks() {
    for (const Ref<UpgradePanelSystem::UpgradePanel>& panel : _upgradePanels)
        panel->TryActivateUpgradeExclamation();
}

void UpgradePanelController::SetExclamationMark(bool setOpen) {
    _openerMark.Set(_upgradePanelButton ? _upgradePanelButton->ExclamationMark() : nullptr, setOpen);
}

void UpgradePanelController::SetOtherDeactive(const UpgradePanelSystem::UpgradePanel& selected) {
    // `selected` must be the very object in the list; a tab from elsewhere would match none, and
    // every tab would be deactivated.
    for (const Ref<UpgradePanelSystem::UpgradePanel>& panel : _upgradePanels)
        if (panel.Get() != &selected)
            panel->Deactivate();
}

} // namespace VornikStudio
