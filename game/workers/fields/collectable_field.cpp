/*
 * Raises the field's event once it starts, and reports its cutable flag as status.
 */
#include "game/workers/fields/collectable_field.h"

#include "engine/content/fields.h"

namespace Game {

void CollectableField::Describe(Fields& fields) {
    fields("onEnabled", onEnabled).Status("isCutable", _isCutable);
}

void CollectableField::OnStart() {
    onEnabled(*this);
}

} // namespace Game
