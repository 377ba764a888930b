// Starts the economy and the pop-ups of a scene that no land wires: showcases and the sandbox. On its start step it
// runs the inventory's `Init`, then the land steps of the pop-up canvas and the extra-save dictionary's loading.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class PopUpCanvas;

class EconomyStarter : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<PopUpCanvas> _popUpCanvas;
};

} // namespace VornikStudio
