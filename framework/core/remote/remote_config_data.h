// Holds the run's remote configuration: `RemoteConfigData::Configs().maxZoneShowCount`.
// It is rebuilt once during start-up, so read it when you need it rather than keeping a copy or a pointer into it.
#pragma once

#include "framework/core/remote/remote_config.h"
#include "platform/remote_config.h"

// `DefaultNotificationMessage` is declared beside the record it fills.
namespace VornikStudio::RemoteConfigData {

RemoteConfig& Configs();

// Builds the record from the local defaults with the remote values over them, then raises `OnReady`.
// A bad map or record leaves that one key at its local default; a bad plain value or list rejects all of `remotes`.
void Initialize(const Platform::RemoteValues& remotes, const Platform::RemoteValues& localDefaults);
Event<>& OnReady();

// Set by `AppServicesManager` as it tells start-up to go on.
bool IsReady();
void MarkReady();

} // namespace VornikStudio::RemoteConfigData
