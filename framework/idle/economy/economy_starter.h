// Starts the economy and the pop-ups of a scene that no land wires: showcases and the sandbox. On its start step it
// waits for the remote values when the scene holds their client, runs the inventory's `Init`, gives a new player the
// scene's starting totals, loads the extra-save dictionary into its holders and sets up the pop-up canvas.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class Currency;
class PopUpCanvas;

struct StartingTotal {
    Ref<Currency> currency;
    int amount = 0;

    void Describe(Fields& fields);
};

class EconomyStarter : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void StartEconomy();

    Ref<PopUpCanvas> _popUpCanvas;
    std::vector<StartingTotal> _startingTotals; // Given once, to a player whose save holds no totals yet.
};

} // namespace VornikStudio
