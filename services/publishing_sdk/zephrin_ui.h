// The SDK's own boot scene: it starts the SDK on its first frame and, once the SDK is ready, puts the scene that
// follows in its place. The game's builds have no numbered scene list, so the boot scene names that scene.
#pragma once

#include "engine/scene/component.h"

#include <string>

namespace ZephrinSDK::Core {

class ZephrinUI : public Engine::Component {
public:
    std::string nextScene;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSDKInitialized();
};

} // namespace ZephrinSDK::Core
