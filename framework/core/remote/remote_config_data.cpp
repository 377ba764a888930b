/*
 * Keeps the one shared configuration and builds it in layers: built-in values, then local
 * defaults, then remote values. Each layer is applied to a copy of the one below, so a rejected
 * layer falls back to what lay beneath it.
 */
#include "framework/core/remote/remote_config_data.h"

#include "framework/core/remote/remote_converters.h"
#include "framework/core/remote/remote_keys.h"
#include "framework/core/settings/app_settings.h"
#include "platform/log.h"

namespace VornikStudio::RemoteConfigData {
namespace {

namespace Log = Platform::Log;

RemoteConfig BuiltInConfig() {
    return {.contactUsMail = AppSettings::Current().supportMail};
}

struct State {
    RemoteConfig configs = BuiltInConfig();
    Event<> onReady;
    bool isReady = false;
};

RemoteConfig Overlay(const RemoteConfig& base, const Platform::RemoteValues& values) {
    RemoteConfig config = base;
    for (const auto& [name, text] : values) {
        const RemoteKey* key = FindRemoteKey(name);
        // Names that no key claims are skipped without a log line.
        if (!key)
            continue;
        try {
            key->apply(config, text);
        } catch (const RemoteText::OutOfRange& error) {
            Log::Warning("A remote value is ignored: {}", error.what());
        } catch (const ContentError& error) {
            if (key->rejectsRecord) {
                Log::Warning("The remote configuration is rejected: {}", error.what());
                // Also drops the values of this layer that were already applied to the copy.
                return base;
            }
            Log::Warning("A remote value is ignored: {}", error.what());
        }
    }
    return config;
}

} // namespace

RemoteConfig& Configs() {
    return Shared<State>().configs;
}

// The new record is assigned before OnReady is raised, so subscribers read the final values.
// IsReady doesn't change here; that is left to MarkReady.
void Initialize(const Platform::RemoteValues& remotes, const Platform::RemoteValues& localDefaults) {
    Configs() = Overlay(Overlay(BuiltInConfig(), localDefaults), remotes);
    Log::Info("RemoteConfigData is ready.");
    OnReady()();
}

Event<>& OnReady() {
    return Shared<State>().onReady;
}

bool IsReady() {
    return Shared<State>().isReady;
}

void MarkReady() {
    Shared<State>().isReady = true;
}

} // namespace VornikStudio::RemoteConfigData
