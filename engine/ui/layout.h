// Lines up the active children that have a Rect: in a row, a column, or a grid of equal cells. It needs a Rect itself.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace Engine {

class Rect;

enum class LayoutDirection { Row, Column, Grid };
ENGINE_ENUM_NAMES(LayoutDirection, Row, Column, Grid)

class Layout : public Component {
public:
    void Describe(Fields& fields) override;

private:
    friend class Rect;

    void OnLateUpdate() override;
    void Apply(Rect& own);
    std::size_t ChildOrder() const;

    LayoutDirection _direction = LayoutDirection::Row;
    Align _align = Align::Center;
    float _spacing = 0;
    Vec2 _padding{0};
    int _columns = 2;
    bool _fit = false; // Sizes its own Rect to the children, along the direction it grows in.
    std::size_t _appliedOrder = 0;
};

} // namespace Engine
