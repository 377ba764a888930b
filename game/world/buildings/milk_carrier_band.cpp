/*
 * Wires the chocolate producer into the milk band, initialising it with the band's output pile
 * before the base class's own setup.
 */
#include "game/world/buildings/milk_carrier_band.h"

#include "engine/content/fields.h"

namespace Game {

void MilkCarrierBand::Describe(Fields& fields) {
    CarrierBand::Describe(fields);
    fields("chocolateProducer", _chocolateProducer);
}

void MilkCarrierBand::SetReferences() {
    _chocolateProducer.Initialize(*this, *outputStorage, CraftingPoint());
    CarrierBand::SetReferences();
}

} // namespace Game
