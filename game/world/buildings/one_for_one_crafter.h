// A crafter that eats what it is given: each input item is carried to its crafting point and becomes one product,
// one at a time, for as long as its input pile holds something and its output pile has room. Yards use it for
// animals and machines that have no behaviour of their own.
#pragma once

#include "framework/idle/buildings/producer.h"
#include "game/prelude.h"

namespace Game {

class OneForOneCrafter : public Crafter {
protected:
    void Tick() override;

private:
    RoutineHandle _crafting;
};

} // namespace Game
