/*
 * Both widgets only narrow the placement they are given: alphas multiply, flags are and-ed and
 * clips intersect, so an inner one cannot undo an outer one.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"

namespace Engine {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha)("interactable", interactable)("blocksPointer", blocksPointer);
}

void CanvasGroup::Affect(Placement& placement) const {
    placement.tint.a *= glm::clamp(alpha, 0.0f, 1.0f);
    placement.isInteractable &= interactable;
    placement.takesPointer &= blocksPointer;
}

void Mask::Affect(Placement& placement) const {
    placement.clip = placement.clip.Overlap(placement.ScreenBox());
}

} // namespace Engine
