/*
 * Fills one type registry family by family, then adds the launch settings, which none of the
 * family functions is handed.
 */
#include "app/types/types.h"

#include "app/launch_settings.h"
#include "engine/content/type_registry.h"

namespace App {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterCoreTypes(types);
    RegisterIdleTypes(types);
    RegisterServiceTypes(types);
    RegisterGameTypes(types);
    types.Add<LaunchSettings>();
}

} // namespace App
