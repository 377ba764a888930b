#include "app/types/types.h"

#include "engine/content/type_registry.h"

#include "services/publishing_sdk/samples/zephrin_example.h"
#include "services/publishing_sdk/zephrin_core.h"
#include "services/publishing_sdk/zephrin_settings.h"
#include "services/publishing_sdk/zephrin_views.h"

namespace App {

void RegisterServiceTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Grouped by folder.

    // The publishing SDK
    types.Add<ZephrinSDK::Core::ZephrinSettings>();
    types.Add<ZephrinSDK::Core::ZephrinCore>();
    types.Add<ZephrinSDK::Core::ZephrinViews>();
    types.Add<ZephrinSDK::Samples::Scripts::Row>();
    types.Add<ZephrinSDK::Samples::Scripts::ZephrinExample>();
}

} // namespace App
