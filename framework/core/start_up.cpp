/*
 * Copies the app's identity from the settings into the platform service, then runs the save
 * migration check.
 */
#include "framework/core/start_up.h"

#include "framework/core/saves/save_file_handler.h"
#include "framework/core/settings/app_settings.h"

namespace VornikStudio {

void StartFramework() {
    Service<Platform::AppInfo>() = AppSettings::Current().app;
    SaveFileHandler::CheckMigration();
}

} // namespace VornikStudio
