#include "framework/idle/economy/economy_starter.h"

#include "engine/content/fields.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/economy/idle_inventory.h"

namespace VornikStudio {

void EconomyStarter::Describe(Fields& fields) {
    fields("popUpCanvas", _popUpCanvas);
}

void EconomyStarter::OnStart() {
    if (const Ref<IdleInventory> inventory = IdleInventory::Instance())
        inventory->Init();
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
