/*
 * Turns the shipped names and texts into platform values. Loading also applies each one to a
 * throwaway RemoteConfig, so an unknown name or an unreadable text throws at load.
 */
#include "framework/core/remote/remote_defaults.h"

#include "framework/core/remote/remote_keys.h"

namespace VornikStudio {

void RemoteDefaults::Describe(Fields& fields) {
    fields.Required("values", _values);
}

Platform::RemoteValues RemoteDefaults::Values() const {
    Platform::RemoteValues values;
    for (const auto& [name, value] : _values)
        values.emplace_back(name, value.text);
    return values;
}

void RemoteDefaults::OnLoaded() {
    RemoteConfig trial;
    for (const auto& [name, value] : _values) {
        const RemoteKey* key = FindRemoteKey(name);
        if (!key)
            throw ContentError(name + ": there is no such remote key");
        // Only the throw matters here, since trial is dropped at the end.
        key->apply(trial, value.text);
    }
}

} // namespace VornikStudio
