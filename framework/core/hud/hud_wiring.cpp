/*
 * Runs the start-up steps of the HUD in a fixed order when the scene starts, then checks the app
 * version either at once or when remote configuration arrives. The singletons are looked up where
 * they are needed, and the steps of a missing one are skipped. Both routes to the version check
 * end in the same method, which also ends the wait.
 */
#include "framework/core/hud/hud_wiring.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "framework/core/hud/interactable_elements.h"
#include "framework/core/hud/menu_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/app_services_manager.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/shell/app_version_checker.h"

namespace VornikStudio {

void HudWiring::Describe(Fields& fields) {
    fields("checkVersion", checkVersion);
}

void HudWiring::OnStart() {
    if (const Ref<PersistManager> persist = PersistManager::Instance())
        persist->Initialize();
    const Ref<PopUpCanvas> canvas = PopUpCanvas::Instance();
    if (canvas) {
        canvas->SetReference();
        canvas->Initialize();
    }
    if (const Ref<MenuManager> menu = MenuManager::Instance()) {
        // Undoes the hiding that MenuManager does in its OnCreate.
        menu->SetGameUICanvasGroup(1, true);
        menu->OnLevelLoad();
    }
    // No story event is passed, so here only pop-ups can make the elements fade.
    for (InteractableElementHandler* handler : FindAll<InteractableElementHandler>())
        handler->Initialize();
    if (!canvas || !checkVersion)
        return;
    // The version table comes from remote configuration, which may still be on its way.
    if (RemoteConfigData::IsReady()) {
        CheckVersion();
        return;
    }
    // Subscribed before the services are started, so that configuration arriving during Init is
    // not missed.
    RemoteConfigData::OnReady().Subscribe(this, [this] { CheckVersion(); });
    if (const Ref<AppServicesManager> services = AppServicesManager::Instance())
        services->Init();
}

void HudWiring::CheckVersion() {
    // Makes the check run once per wait: a later ready event no longer reaches this object. On the
    // direct route there is no subscription to remove.
    RemoteConfigData::OnReady().Unsubscribe(this);
    // Looked up again because the event may come long after OnStart, when the canvas found there
    // could be gone.
    if (const Ref<PopUpCanvas> canvas = PopUpCanvas::Instance())
        if (AppVersionChecker* checker = canvas->GetObject().Get<AppVersionChecker>())
            checker->CheckVersion();
}

} // namespace VornikStudio
