// Widgets that act on their whole subtree: one fades it and switches its input, the other cuts it to a rectangle.
#pragma once

#include "engine/ui/widget.h"

namespace Engine {

class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool interactable = true;  // When false its controls still catch presses, but ignore them.
    bool blocksPointer = true; // When false presses pass through.

    void Describe(Fields& fields) override;
    void Affect(Placement& placement) const override;
};

class Mask : public Widget {
public:
    void Affect(Placement& placement) const override;
};

} // namespace Engine
