// Small unencrypted values kept apart from the saves. Every change is written at once.
// They are never worth stopping the game for: trouble with the disk is only a warning.
#pragma once

#include "platform/save_store.h"

namespace Platform {

class Preferences {
public:
    static constexpr std::string_view kFile = "Preferences"; // In the data folder.

    explicit Preferences(DataFolder& folder) : _store(folder) {}

    bool HasKey(std::string_view key);
    // `fallback` when the key is missing or holds another type.
    int GetInt(std::string_view key, int fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    std::string GetString(std::string_view key, std::string_view fallback = "");

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);

private:
    Json Get(std::string_view key);
    void Set(std::string_view key, const Json& value);

    SaveStore _store;
};

} // namespace Platform
