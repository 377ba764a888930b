/*
 * Starts the SDK from the boot scene and swaps in the next scene when OnSDKInitialized fires,
 * listening only while the component is enabled.
 */
#include "services/publishing_sdk/zephrin_ui.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "services/publishing_sdk/zephrin.h"
#include "services/publishing_sdk/zephrin_callbacks.h"

namespace ZephrinSDK::Core {

void ZephrinUI::Describe(Engine::Fields& fields) {
    fields.Required("nextScene", nextScene);
}

void ZephrinUI::OnStart() {
    Zephrin::Initialize();
}

void ZephrinUI::OnEnable() {
    ZephrinCallbacks::Get().OnSDKInitialized.Subscribe(this, &ZephrinUI::OnSDKInitialized);
}

void ZephrinUI::OnDisable() {
    ZephrinCallbacks::Get().OnSDKInitialized.Unsubscribe(this);
}

void ZephrinUI::OnSDKInitialized() {
    Engine::Scenes& scenes = Engine::Shared<Engine::Scenes>();
    // By the time Unload runs, nextScene has been loaded as the active scene, so the boot scene is
    // named through this object's own scene.
    const std::string boot = GetObject().GetScene().Name();
    scenes.Load(nextScene, Engine::Scenes::As::Active);
    scenes.Unload(boot);
}

} // namespace ZephrinSDK::Core
