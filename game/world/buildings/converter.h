// The third land's machines: each takes a fixed number of inputs from its input pile, one after another, and after the
// last of them makes one product that jumps onto its output pile. Subclasses give the two steps their animations and
// may make an operator's spot grant every input. A converter sits below the building that sells it, which initialises
// it; its loop runs from the moment it is enabled.
#pragma once

#include "framework/idle/buildings/producer.h"
#include "framework/idle/buildings/unlockable.h"
#include "game/prelude.h"

namespace Game {

class Converter : public Component, public IInitializedByParent, public IProductionResponsible {
public:
    static constexpr float kTickSeconds = 0.43f;     // How often an idle converter looks at its piles.
    static constexpr float kOutputHopSeconds = 0.5f; // From the making place onto the output pile.

    Ref<InputStorage> inputStorage;
    Ref<OutputStorage> outputStorage;
    int requiredInput = 1;    // Inputs a product takes.
    float conversionTime = 1; // Seconds of making one product.

    void Describe(Fields& fields) override;
    void Initialize() override;

    const std::vector<ProductionContainer>& ProductionContainers() const override { return _productionContainers; }
    const std::string& Description() const { return _converterDescription; }
    int ProcessedInputCount() const { return _processedInputCount; }
    Building* GetBuilding() const { return _building.Get(); }

protected:
    void OnEnable() override;
    virtual Routine Tick();
    // Asked after the piles have something to give and room to take; the station converters ask their spot.
    virtual bool MayTakeInput() { return true; }
    virtual Routine ConversionProcess(Ref<ResourceItem> input);
    virtual Routine GenerationProcess();

    // A fresh copy of what the last input becomes. Wiring has made sure that every accepted kind has a container.
    ResourceItem* GetProductionItem();
    const ProductionContainer* ContainerFor(const Currency& kind) const;
    void RememberInput(const ResourceItem& input) { _lastConvertedCurrency = input.currency; }
    // The output pile's places that neither lie full nor wait for an item already on its way.
    int FreeOutputPlaces() const;
    // Onto the output pile from where the product stands.
    Routine AddToOutput(Ref<ResourceItem> product);
    // Shrinks an input to nothing in the given seconds and returns it to its pool.
    static Routine Swallow(Ref<ResourceItem> input, float seconds);

    int _processedInputCount = 0;

private:
    std::vector<ProductionContainer> _productionContainers;
    std::string _converterDescription;
    Ref<Building> _building;
    Ref<Currency> _lastConvertedCurrency;  // The input itself may be back in its pool.
    std::string _productSound = "hopping"; // As a product hops onto the output pile.
    float _productVolume = 0.5f;
};

} // namespace Game
