// The movement styles that sway. Each item rides on a link, a free object that trails the anchor; links are made as
// the stack grows and are kept for the next items.
#pragma once

#include "framework/idle/stacks/movements/base_movement.h"

namespace VornikStudio {

class ChainMovement : public BaseMovement {
public:
    using BaseMovement::BaseMovement;
    ~ChainMovement() override;

    void OnAddItem(ResourceItem& item) override;
    void OnRemoveItem(ResourceItem& item) override;

protected:
    virtual void SetUpLink(Object& /*link*/) {} // Before it joins the chain.

    std::vector<Ref<Object>> _lerpTransforms; // Bottom first.
};

// From five items up the links ease after the anchor, the low ones faster, so that the tower bends.
class LerpMovement : public ChainMovement {
public:
    using ChainMovement::ChainMovement;

    void OnUpdate() override;
    void ReorderStacks() override;
};

// The links are bodies, each hinged to the one below and the first to the carrier.
class HingeMovement : public ChainMovement {
public:
    using ChainMovement::ChainMovement;

private:
    void SetUpLink(Object& link) override;
};

} // namespace VornikStudio
