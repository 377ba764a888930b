#include "game/world/buildings/one_for_one_crafter.h"

namespace Game {

// The crafting routine itself takes the period: half of it to reach the crafting point, half to come out.
void OneForOneCrafter::Tick() {
    if (_crafting.IsRunning())
        return;
    SetCurrentState(State::Started);
    _crafting = Start(GenerateResource(_jumpDuration, 1, nullptr));
}

} // namespace Game
