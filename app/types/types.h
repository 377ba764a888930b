// The list of every component and asset type that content may name, one file for each family.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace App {

void RegisterEngineTypes(Engine::TypeRegistry& types);
void RegisterCoreTypes(Engine::TypeRegistry& types);
void RegisterIdleTypes(Engine::TypeRegistry& types);
void RegisterServiceTypes(Engine::TypeRegistry& types);
void RegisterGameTypes(Engine::TypeRegistry& types);

// All of the above.
void RegisterTypes(Engine::TypeRegistry& types);

} // namespace App
