#include "framework/idle/economy/save_manager.h"

#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/saves.h"
#include "framework/idle/economy/idle_inventory.h"
#include "platform/log.h"

namespace VornikStudio {

void SaveManager::Save() {
    // Several holders write single entries of the default file as they hand in their values, and the inventory writes
    // that file again: in one batch, each file is encoded and written once, and the whole save lands together.
    Saves::Together([] {
        Shared<ExtraDataHandler>().Save();
        IdleInventory::Instance()->SaveData();
    });
}

void SaveManager::OnEnable() {
    IdleInventory::onSaveRequired().Subscribe(this, &SaveManager::Save);
}

void SaveManager::OnDisable() {
    IdleInventory::onSaveRequired().Unsubscribe(this);
}

void SaveManager::OnApplicationFocus(bool focused) {
    if (focused)
        return;
    Platform::Log::Info("SavingData from focus status");
    Save();
}

void SaveManager::OnApplicationPause(bool paused) {
    if (!paused)
        return;
    Platform::Log::Info("SavingData from pause status");
    Save();
}

} // namespace VornikStudio
