/*
 * Switches on the notice object, which the content must supply because the field is required.
 */
#include "game/lands/not_saving_notice.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"

namespace Game {

void NotSavingNotice::Describe(Fields& fields) {
    fields.Required("notice", notice);
}

void NotSavingNotice::Show() {
    notice->SetActive(true);
}

} // namespace Game
