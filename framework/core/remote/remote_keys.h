// The table of remote keys: which field of `RemoteConfig` each one fills, and how its text is read.
#pragma once

#include "framework/core/remote/remote_config.h"

namespace VornikStudio {

struct RemoteKey {
    std::string_view name;
    bool rejectsRecord; // Whether bad text costs the whole remote record, or only this key.
    // Throws ContentError for text that does not fit, and has then changed nothing.
    std::function<void(RemoteConfig&, std::string_view text)> apply;
};

// Null for a key that this version of the game does not know.
const RemoteKey* FindRemoteKey(std::string_view name);

} // namespace VornikStudio
