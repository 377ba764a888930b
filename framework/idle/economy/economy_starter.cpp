/*
 * Brings up the economy in one pass, either at once or from a callback when the remote values
 * arrive. Each step builds on the one before, so the order in `StartEconomy` matters: the save is
 * examined, the inventory set up, and only then is anything credited.
 */
#include "framework/idle/economy/economy_starter.h"

#include "engine/content/fields.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/app_services_manager.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/idle_files.h"
#include "framework/idle/economy/idle_inventory.h"

namespace VornikStudio {

void StartingTotal::Describe(Fields& fields) {
    fields.Required("currency", currency)("amount", amount);
}

void EconomyStarter::Describe(Fields& fields) {
    fields("popUpCanvas", _popUpCanvas)("startingTotals", _startingTotals);
}

void EconomyStarter::OnStart() {
    // As start-up does: the remote values first, when the scene holds their client, for they reshape the economy.
    const Ref<AppServicesManager> remote = AppServicesManager::Instance();
    // With no client, or with values already there, there is nothing to wait for.
    if (!remote || RemoteConfigData::IsReady()) {
        StartEconomy();
        return;
    }
    // Subscribed before `Init`, so the signal is not missed even if it comes during that call.
    AppServicesManager::OnRemoteConfigReady().Subscribe(this, [this] {
        // Unsubscribes first, so a later signal cannot start the economy a second time.
        AppServicesManager::OnRemoteConfigReady().Unsubscribe(this);
        StartEconomy();
    });
    remote->Init();
}

void EconomyStarter::StartEconomy() {
    // Asked before `Init`, because once the inventory has been set up or saved, a new player could
    // no longer be told from a returning one.
    const bool isNewPlayer = !Saves::KeyExists(IdleFiles::Inventory, IdleInventory::FileInventoryPath());
    if (const Ref<IdleInventory> inventory = IdleInventory::Instance())
        inventory->Init();
    if (isNewPlayer)
        for (const StartingTotal& total : _startingTotals)
            IdleInventory::EarnCurrency(total.amount, *total.currency);
    ExtraDataHandler& extra = Shared<ExtraDataHandler>();
    extra.LoadFromSaveStore();
    extra.SetReferences();
    extra.Load();
    if (_popUpCanvas) {
        _popUpCanvas->SetReference();
        _popUpCanvas->Initialize();
    }
}

} // namespace VornikStudio
