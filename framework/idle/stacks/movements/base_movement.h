// How the items of one stack are laid out on the carrier and how they move as it walks. The stack tells its movement
// style of every item that comes and goes.
#pragma once

#include "framework/idle/items/resource_item.h"
#include "framework/idle/stacks/stack_generator.h"

namespace VornikStudio {

class BaseMovement : public Tracked {
public:
    BaseMovement(Object& anchor, const StackHandler& handler) : _stackTransform(anchor), _stackHandler(handler) {}

    virtual void OnAddItem(ResourceItem& item) = 0;
    virtual void OnRemoveItem(ResourceItem& item);
    virtual void OnUpdate() {}
    virtual void Reset() { _items.clear(); } // After the items have gone back to their pools.
    virtual void ReorderStacks() {}

protected:
    static constexpr float kSettleSeconds = 0.1f;

    // Lists the item and hops it, upright, to a place below `parent`.
    void Receive(ResourceItem& item, Object& parent, Vec3 localPosition);
    float TowerHeight() const;

    std::vector<Ref<ResourceItem>> _items; // Bottom first.
    Ref<Object> _stackTransform;
    const StackHandler& _stackHandler;
};

std::unique_ptr<BaseMovement> MakeMovement(StackType type, Object& anchor, const StackHandler& handler);

} // namespace VornikStudio
