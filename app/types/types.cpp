#include "app/types/types.h"

namespace App {

void RegisterTypes(Engine::TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterCoreTypes(types);
    RegisterIdleTypes(types);
    RegisterServiceTypes(types);
    RegisterGameTypes(types);
}

} // namespace App
