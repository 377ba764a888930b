// What stands at the end of a carrier band: it takes each item that a slot brings, and the band ticks it every frame.
#pragma once

#include "framework/idle/buildings/tile_machine.h"
#include "game/prelude.h"

#include <vector>

namespace Game {

class IBandProducer : public VornikStudio::IBandProducer {
public:
    virtual void OnUpgrade() = 0;
    virtual void Tick() = 0;
    // Arrived, and not yet turned into products.
    virtual const std::vector<Ref<ResourceItem>>& InputResources() const = 0;
};

} // namespace Game
