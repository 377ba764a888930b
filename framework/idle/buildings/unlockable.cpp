/*
 * Initialises the dependents found below a parent, inactive ones included, in the order the search
 * returns them.
 */
#include "framework/idle/buildings/unlockable.h"

#include "engine/scene/object.h"

namespace VornikStudio {

void InitializeDependents(const Object& parent) {
    for (IInitializedByParent* dependent : parent.GetAllInChildren<IInitializedByParent>(Search::IncludeInactive))
        dependent->Initialize();
}

} // namespace VornikStudio
