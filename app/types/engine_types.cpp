#include "app/types/types.h"

#include "engine/audio/audio_source.h"
#include "engine/content/type_registry.h"

namespace App {

void RegisterEngineTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Grouped by folder.
    types.Add<Engine::AudioListener>();
    types.Add<Engine::AudioSource>();
    types.Add<Engine::Sound>();
}

} // namespace App
