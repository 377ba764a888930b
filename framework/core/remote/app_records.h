// The remote records about the app itself: update prompts and notifications.
#pragma once

#include "framework/core/utilities/enum_extensions.h"

namespace VornikStudio {

enum class UpdateType { None, Soft, Hard, Hidden };
ENGINE_ENUM_NAMES(UpdateType, None, Soft, Hard, Hidden)
VORNIK_ENUM_MEMBER_TEXTS(UpdateType, {None, "none"}, {Soft, "soft"}, {Hard, "hard"}, {Hidden, "hidden"})

struct AppVersionGroup {
    UpdateType updateType = UpdateType::None;
    std::string title;
    std::string message;
    std::string imageUrl;

    void Describe(Fields& fields);
};

struct NotificationMessage {
    std::string title;
    std::string body;

    void Describe(Fields& fields);
};

} // namespace VornikStudio
