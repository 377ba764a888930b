#include "game/lands/land_readiness.h"

#include "game/lands/land_system_container.h"
#include "game/lands/sdk_initializer.h"

namespace Game {

bool IsLandPlayable() {
    const Ref<SDKInitializer> chain = SDKInitializer::Instance();
    if (!chain)
        return true;
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    return chain->IsSDKLoadComplete() && land && land->IsSceneLoadComplete();
}

} // namespace Game
