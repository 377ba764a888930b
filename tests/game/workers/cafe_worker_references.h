// The records a café-worker test needs: the currencies it handles, the café worker's kind and its hire zone.
#pragma once

#include "tests/game/idle_references.h"

#include <string>

namespace Testing {

inline const std::string kCafeWorkerReferences =
    IdleReferences({"currencies/chocolate", "currencies/milkshake", "currencies/garbage"},
                   R"("characters": ["economy/melvra#cafe_worker"], "zones": ["workers/hire_zones#cafe_worker"])");

} // namespace Testing
