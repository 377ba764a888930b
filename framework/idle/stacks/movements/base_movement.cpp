/*
 * Does the bookkeeping that the movement styles share. A style works out the place of a new item
 * and calls Receive, which lists it and starts its hop; a removal takes the item off the list and
 * lets the style close the gap through ReorderStacks.
 */
#include "framework/idle/stacks/movements/base_movement.h"

#include "engine/tweens/tweens.h"
#include "framework/idle/items/item_animation.h"
#include "framework/idle/stacks/movements/chain_movements.h"
#include "framework/idle/stacks/movements/rigid_movements.h"
#include "framework/idle/stacks/stack_handler.h"

namespace VornikStudio {

void BaseMovement::OnRemoveItem(ResourceItem& item) {
    std::erase(_items, &item);
    ReorderStacks();
}

void BaseMovement::Receive(ResourceItem& item, Object& parent, Vec3 localPosition) {
    // Listing the item changes TowerHeight and the item count, so callers must work out
    // localPosition before this call.
    _items.emplace_back(item);
    Object& object = item.GetObject();
    // An earlier tween would go on pulling the item toward its old place.
    Tweens::Kill(object);
    object.SetParent(&parent);
    Tweens::LocalRotate(object, kNoRotation, _stackHandler.CollectDuration()).Ease(Ease::Linear);
    ItemAnimation::Hop(item, localPosition, _stackHandler.CollectDuration()).OnComplete(&item, [&item] {
        item.Squash();
    });
}

float BaseMovement::TowerHeight() const {
    float height = 0;
    for (const Ref<ResourceItem>& item : _items)
        height += item->Height();
    return height;
}

std::unique_ptr<BaseMovement> MakeMovement(StackType type, Object& anchor, const StackHandler& handler) {
    switch (type) {
    case StackType::Lerp: return std::make_unique<LerpMovement>(anchor, handler);
    case StackType::Hinge: return std::make_unique<HingeMovement>(anchor, handler);
    case StackType::Box: return std::make_unique<BoxMovement>(anchor, handler);
    case StackType::Double: return std::make_unique<DoubleMovement>(anchor, handler);
    case StackType::Basic: break;
    }
    return std::make_unique<BasicMovement>(anchor, handler);
}

} // namespace VornikStudio
