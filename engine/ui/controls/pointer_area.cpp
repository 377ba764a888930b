/*
 * Binds the interactable switch and the pointer events to content fields; Button::Describe calls
 * it before adding its own.
 */
#include "engine/ui/controls/pointer_area.h"

#include "engine/content/fields.h"

namespace Engine {

void PointerArea::Describe(Fields& fields) {
    fields("interactable", interactable)("onPointerDown", onPointerDown)("onPointerUp", onPointerUp);
    fields("onPointerEnter", onPointerEnter)("onPointerExit", onPointerExit);
}

} // namespace Engine
