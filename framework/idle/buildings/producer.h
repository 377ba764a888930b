// Buildings that make items on a timer once they are open: a producer from nothing, a crafter from an input pile.
// Periods and capacities come from the building's record, so upgrades apply at once.
#pragma once

#include "framework/idle/buildings/building.h"
#include "framework/idle/storages/storage.h"

namespace VornikStudio {

// What one kind of input becomes.
struct ProductionContainer {
    Template<ResourceItem> source;
    Template<ResourceItem> exit;

    void Describe(Fields& fields);
};

class IProductionResponsible {
public:
    virtual ~IProductionResponsible() = default;

    virtual const std::vector<ProductionContainer>& ProductionContainers() const = 0;
    // The first container for the item's kind, or null.
    virtual const ProductionContainer* GetTargetProductionResource(const ResourceItem& item) const;
};

class Producer : public Building, public IProductionResponsible {
public:
    Ref<OutputStorage> outputStorage;

    static Event<ResourceItem&>& onItemProduced();

    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnBuildingLevelUpgrade() override { UpdateData(); }

    const std::vector<ProductionContainer>& ProductionContainers() const override { return _productionContainers; }
    virtual const ProduceItem& GetProduceItem() const { return buildingItem->produceItem; }
    bool CanProduce() const;

protected:
    void OnUpdate() override;
    virtual void Tick();
    virtual void UpdateData();
    virtual Routine GenerateResource(float duration, int amount);
    // What `item` becomes, at the spawn point and in no pile yet. Null while the output pile is full.
    virtual ResourceItem* GenerateResource(ResourceItem& item);

    Ref<Object> _resourcesSpawnPoint;
    float _jumpDuration = 0.25f; // Seconds from the spawn point to the pile.
    float _miningTimer = 0;      // Seconds into the present period.

private:
    std::vector<ProductionContainer> _productionContainers;
};

// It ticks only while its input pile holds something. Subclasses replace `Tick` to consume it.
class Crafter : public Producer {
public:
    Ref<InputStorage> inputStorage;

    void Describe(Fields& fields) override;
    void Initialize() override;

    const ProduceItem& GetProduceItem() const override { return buildingItem->craftItem; }
    bool HasInputResources() const { return inputStorage->ItemCount() > 0; }
    bool HasOutputResources() const { return outputStorage->ItemCount() > 0; }

protected:
    void OnUpdate() override;
    void UpdateData() override;
    using Producer::GenerateResource;
    // Turns the top input item into one product, by way of the crafting and exit points.
    virtual Routine GenerateResource(float duration, int amount, Ref<ResourceItem> resourceItem);

    Ref<Object> _craftingPoint;
    Ref<Object> _exitPoint;
};

} // namespace VornikStudio
