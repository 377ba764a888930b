// A conveyor band. At a fixed interval it pulls the top item of its input pile onto its next slot, which carries the
// item along a spline to the producer at the band's end.
#pragma once

#include "framework/idle/buildings/building.h"
#include "framework/idle/storages/storage.h"

namespace Engine {
class ModelRenderer;
class SplineFollower;
} // namespace Engine

namespace VornikStudio {

class MachineSlot;

// What takes items off a band's end.
class IBandProducer {
public:
    virtual ~IBandProducer() = default;

    virtual void InteractWithTarget(ResourceItem& item) = 0;
};

class TileMachine : public Building {
public:
    Ref<InputStorage> inputStorage;
    Ref<OutputStorage> outputStorage;
    Template<ResourceItem> yieldResourceItem;
    float productionBoost = 1; // For subclasses; tutorials raise it for a while.

    static Event<ResourceItem&>& onItemGenerated();

    void Describe(Fields& fields) override;

    virtual int ItemCount() const { return _itemCount; } // Pulled, and not yet taken by the producer.
    virtual void SetItemCount(int count) { _itemCount = count; }
    void DecreaseItemCount();
    void ResetIndex();

    // Both return `destroyItem`, which may be null, to its pool and make one product.
    ResourceItem& GenerateItem(ResourceItem* destroyItem, Object& parent);
    ResourceItem& GenerateItem(ResourceItem* destroyItem, Vec3 worldPosition);

protected:
    void OnUpdate() override;
    virtual void JumpItem();
    void ScrollBelt();
    MachineSlot& CurrentSlot() const { return *_slots.at(_currentIndex); }

    Ref<ModelRenderer> _tileRenderer;
    std::vector<Ref<MachineSlot>> _slots;
    float _tileOffsetSpeed = 0;      // Texture lengths a second.
    float _itemMoveSpeed = 1.25f;    // Metres a second.
    float _itemPullInterval = 0.75f; // Seconds.
    float _tempTime = 0;             // Seconds since the last pull.
    float _offset = 0;
    int _currentIndex = 0;
    int _slotIndex = 0;
    bool _isWorking = false;

private:
    ResourceItem& SpawnProduct(ResourceItem* destroyItem);

    int _itemCount = 0;
};

// One place on a band. Content binds its spline follower's end to `OnEndReached`.
class MachineSlot : public Component {
public:
    Ref<TileMachine> machine;
    Ref<SplineFollower> splineController;
    Ref<IBandProducer> bandProducer;
    Ref<ResourceItem> resourceItem; // What it carries now.
    bool isAvailable = true;

    void Describe(Fields& fields) override;

    virtual void SetCurrentResourceItem(ResourceItem& item);
    virtual void StartSpline(float speed, ResourceItem& item);
    virtual void OnEndReached();

protected:
    void OnEnable() override { isAvailable = true; }
};

} // namespace VornikStudio
