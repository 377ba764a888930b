// Readies the HUD of a scene that has no land to wire it: the player settings, the pop-up canvas, the HUD itself and,
// once remote configuration is in, the version check, in the order a land's wiring takes them. Scenes for trying out
// the interface carry one; a land scene leaves this to its container.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class HudWiring : public Component {
public:
    bool checkVersion = true;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void CheckVersion();
};

} // namespace VornikStudio
