// The first land's milk band: cows put milk on it, and the chocolate producer at its end makes bars of it.
#pragma once

#include "game/world/buildings/carrier_band.h"
#include "game/world/buildings/chocolate_producer.h"

namespace Game {

class MilkCarrierBand : public CarrierBand {
public:
    void Describe(Fields& fields) override;
    void SetReferences() override;

    IBandProducer& BandProducer() override { return _chocolateProducer; }
    ChocolateProducer& GetChocolateProducer() { return _chocolateProducer; }

private:
    ChocolateProducer _chocolateProducer;
};

} // namespace Game
