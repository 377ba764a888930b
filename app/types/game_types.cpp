#include "app/types/types.h"

namespace App {

void RegisterGameTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Grouped by folder.
}

} // namespace App
