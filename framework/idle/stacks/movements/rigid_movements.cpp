/*
 * Places items at fixed local positions under the anchor, so they follow it without an update of
 * their own. The tower sums item heights, while the grids work from an item's index alone.
 * BoxMovement wraps the grid's add, remove and reset to show or hide its crate.
 */
#include "framework/idle/stacks/movements/rigid_movements.h"

#include "engine/tweens/tweens.h"
#include "framework/idle/stacks/stack_handler.h"

namespace VornikStudio {
namespace {

constexpr GridMovement::Grid kBoxGrid{.columns = 3, .layers = 30, .spacing = {0.4f, 0.3f}, .itemScale = 1};
constexpr GridMovement::Grid kDoubleGrid{.columns = 2, .layers = 32, .spacing = {0.22f, 0.22f}, .itemScale = 0.9f};
constexpr float kInPlaceSquaredDistance = 0.025f;
constexpr float kCrateSeconds = 0.5f;

} // namespace

void BasicMovement::OnAddItem(ResourceItem& item) {
    Receive(item, *_stackTransform, kUp * (TowerHeight() + item.Height() / 2));
}

void BasicMovement::ReorderStacks() {
    float floor = 0;
    for (const Ref<ResourceItem>& item : _items) {
        Tweens::LocalMove(item->GetObject(), Axis::Y, floor + item->Height() / 2, kSettleSeconds);
        floor += item->Height();
    }
}

Vec3 GridMovement::Place(int index) const {
    // Centres the row on the anchor: with three columns, index 7 gives 1 - 1 = 0 across and layer
    // 2, which is 0.6 up at the box spacing.
    const float column = index % _grid.columns - (_grid.columns - 1) / 2.0f;
    const int layer = index / _grid.columns % _grid.layers;
    return {Vec2(column, layer) * _grid.spacing, 0};
}

void GridMovement::OnAddItem(ResourceItem& item) {
    Receive(item, *_stackTransform, Place(std::ssize(_items)));
    Tweens::Scale(item.GetObject(), _grid.itemScale, _stackHandler.CollectDuration());
}

void GridMovement::ReorderStacks() {
    for (int index = 0; index < std::ssize(_items); ++index) {
        Object& object = _items[index]->GetObject();
        // Items within about 0.16 of their place are left alone, so those below a gap start no
        // needless tween.
        if (SquaredDistance(object.LocalPosition(), Place(index)) >= kInPlaceSquaredDistance)
            Tweens::LocalMove(object, Place(index), kSettleSeconds);
    }
}

DoubleMovement::DoubleMovement(Object& anchor, const StackHandler& handler)
    : GridMovement(anchor, handler, kDoubleGrid) {}

BoxMovement::BoxMovement(Object& anchor, const StackHandler& handler)
    : GridMovement(anchor, handler, kBoxGrid), _crate(anchor.Child(0)) {
    _crate->SetActive(false);
    _crate->SetLocalScale(0);
}

void BoxMovement::OnAddItem(ResourceItem& item) {
    // Tested before the item is listed, so only an item that enters an empty box opens the crate.
    if (_items.empty()) {
        // A shrink still running would switch the crate off when it completed.
        Tweens::Kill(_crate);
        _crate->SetActive(true);
        Tweens::Scale(_crate, 1.0f, kCrateSeconds).From(0);
    }
    GridMovement::OnAddItem(item);
}

void BoxMovement::OnRemoveItem(ResourceItem& item) {
    GridMovement::OnRemoveItem(item);
    if (_items.empty()) {
        Tweens::Kill(_crate);
        Tweens::Scale(_crate, 0.0f, kCrateSeconds).OnComplete(this, [this] { _crate->SetActive(false); });
    }
}

void BoxMovement::Reset() {
    GridMovement::Reset();
    _crate->SetActive(false);
}

} // namespace VornikStudio
