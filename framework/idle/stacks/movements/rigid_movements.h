// The movement styles whose items are fixed to the anchor: a plain tower, and two grids.
#pragma once

#include "framework/idle/stacks/movements/base_movement.h"

namespace VornikStudio {

class BasicMovement : public BaseMovement {
public:
    using BaseMovement::BaseMovement;

    void OnAddItem(ResourceItem& item) override;
    void ReorderStacks() override;
};

// Rows across the anchor, one above another. Past its last place it starts again at the first.
class GridMovement : public BaseMovement {
public:
    struct Grid {
        int columns;
        int layers;
        Vec2 spacing; // Metres between columns and between layers.
        float itemScale;
    };

    GridMovement(Object& anchor, const StackHandler& handler, Grid grid) : BaseMovement(anchor, handler), _grid(grid) {}

    void OnAddItem(ResourceItem& item) override;
    void ReorderStacks() override;

private:
    Vec3 Place(int index) const;

    Grid _grid;
};

class DoubleMovement : public GridMovement {
public:
    DoubleMovement(Object& anchor, const StackHandler& handler);
};

// Three wide, in a crate that shows while it holds anything. The crate is the anchor's first child.
class BoxMovement : public GridMovement {
public:
    BoxMovement(Object& anchor, const StackHandler& handler);

    void OnAddItem(ResourceItem& item) override;
    void OnRemoveItem(ResourceItem& item) override;
    void Reset() override;

private:
    Ref<Object> _crate;
};

} // namespace VornikStudio
