/*
 * Binds the update and notification records to their remote keys, such as image_url for imageUrl,
 * so renaming a member leaves its key unchanged.
 */
#include "framework/core/remote/app_records.h"

namespace VornikStudio {

void AppVersionGroup::Describe(Fields& fields) {
    fields("update_type", updateType);
    fields("title", title);
    fields("message", message);
    fields("image_url", imageUrl);
}

void NotificationMessage::Describe(Fields& fields) {
    fields("title", title);
    fields("body", body);
}

} // namespace VornikStudio
