/*
 * Places the children of a Layout's object and, when asked, sizes its Rect to them. Rect::Arrange
 * calls Apply once the children are arranged, so nested layouts have already fitted the boxes read
 * here. LineUp or Tile gives each cell its room, measured from the top left of the whole, and
 * Apply then moves that whole into the padded rectangle.
 */
#include "engine/ui/layout.h"

#include "engine/content/fields.h"
#include "engine/ui/rect.h"

namespace Engine {
namespace {

struct Cell {
    Object* object;
    Box content; // Round the object's origin.
    Box room;    // Measured from the top left of the whole, so below zero in y.
};

// Each of these gives the cells their room and returns the size of the whole.
Vec2 LineUp(std::vector<Cell>& cells, int axis, float spacing, Vec2 largest) {
    Vec2 corner{0};
    for (Cell& cell : cells) {
        Vec2 size = largest;
        size[axis] = cell.content.Size()[axis];
        cell.room = {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
        corner[axis] += size[axis] + spacing;
    }
    // The loop leaves one spacing too many: widths 30 and 50 with spacing 10 end at 100, but the
    // row is 90 wide. With no cells, the floor of 0 keeps the spacing from giving a negative size.
    largest[axis] = std::max(corner[axis] - spacing, 0.0f);
    return largest;
}

Vec2 Tile(std::vector<Cell>& cells, int columns, float spacing, Vec2 largest) {
    Vec2 whole{0};
    for (int index = 0; Cell & cell : cells) {
        // Needs at least one column, which Describe demands. With 2 columns, cells of 40 by 20 and
        // spacing 10, index 3 lands 50 to the right and 30 down.
        const Vec2 corner = Vec2(index % columns, index / columns) * (largest + spacing);
        cell.room = {{corner.x, -corner.y - largest.y}, {corner.x + largest.x, -corner.y}};
        whole = glm::max(whole, corner + largest);
        ++index;
    }
    return whole;
}

} // namespace

void Layout::Describe(Fields& fields) {
    fields("direction", _direction)("align", _align)("spacing", _spacing)("padding", _padding);
    fields("columns", _columns)("fit", _fit);
    if (_columns < 1)
        fields.Fail("\"columns\" must be at least 1");
}

// Nothing announces a change of sibling order or of parent.
void Layout::OnLateUpdate() {
    if (const std::size_t order = ChildOrder(); std::exchange(_appliedOrder, order) != order)
        GetObject().Require<Rect>().Invalidate();
}

std::size_t Layout::ChildOrder() const {
    std::size_t hash = 0;
    // Multiplying makes order count: ids 1, 2 give 33, and 2, 1 give 63.
    for (const Object* child : GetObject().Children())
        hash = hash * 31 + static_cast<std::size_t>(child->Id());
    return hash;
}

void Layout::Apply(Rect& own) {
    std::vector<Cell> cells;
    Vec2 largest{0};
    for (Object* child : GetObject().Children()) {
        if (const Rect* rect = child->IsActiveSelf() ? child->Get<Rect>() : nullptr) {
            cells.push_back({child, rect->LocalBox(), {}});
            largest = glm::max(largest, cells.back().content.Size());
        }
    }

    const int axis = _direction == LayoutDirection::Row ? 0 : 1;
    const Vec2 whole = _direction == LayoutDirection::Grid ? Tile(cells, _columns, _spacing, largest)
                                                           : LineUp(cells, axis, _spacing, largest);
    // Set directly, since SetSize would ask for another layout during this one; Rect::Arrange
    // compares the size before and after instead.
    if (_fit)
        own._size[axis] = whole[axis] + 2 * _padding[axis];

    const Box outer = own.LocalBox();
    const Vec2 share = ShareOf(_align);
    const Vec2 origin =
        Box{outer.min + _padding, outer.max - _padding}.At(share) - Box{{0, -whole.y}, {whole.x, 0}}.At(share);
    for (const Cell& cell : cells) {
        const Vec2 position = origin + cell.room.At(share) - cell.content.At(share);
        cell.object->SetLocalPosition({position, cell.object->LocalPosition().z});
    }
}

} // namespace Engine
