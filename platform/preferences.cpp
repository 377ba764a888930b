/*
 * Keeps settings in one file of _store and turns a FileError into a logged warning, so a failed
 * read gives the fallback and a failed write is only logged. Reads pass through Get and checks of
 * the stored type, writes through Set.
 */
#include "platform/preferences.h"

#include "platform/log.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

template <class Action>
void WarnOnFailure(Action action) {
    try {
        action();
    } catch (const FileError& error) {
        Log::Warning("Preferences: {}", error.what());
    }
}

} // namespace

bool Preferences::HasKey(std::string_view key) {
    // False too when the stored value is null or the read failed, since Get gives null for both.
    return !Get(key).is_null();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json value = Get(key);
    // A stored 2.5 gives the fallback, not 2, whereas GetFloat does accept a stored 3.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json value = Get(key);
    return value.is_number() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json value = Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    WarnOnFailure([&] { _store.DeleteKey(key, kFile); });
}

Json Preferences::Get(std::string_view key) {
    // Stays null when the key is missing or the store throws a FileError.
    Json value;
    WarnOnFailure([&] {
        if (_store.KeyExists(key, kFile))
            value = _store.Load(key, kFile);
    });
    return value;
}

void Preferences::Set(std::string_view key, const Json& value) {
    WarnOnFailure([&] { _store.Save(key, value, kFile); });
}

} // namespace Platform
