// Typed entries of the save store: any value that can be a field, written at once.
// Trouble with the disk never stops the game: it is logged as a warning, what could not be read is kept aside, and the
// caller goes on with its defaults.
#pragma once

#include "engine/content/date_field.h"
#include "engine/content/records.h"
#include "framework/core/prelude.h"
#include "platform/save_store.h"

namespace VornikStudio {

// Something that saves itself under a key.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    virtual std::string DataKey() const = 0;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
};

namespace Saves {

inline constexpr std::string_view kDefaultFile = Platform::SaveStore::kDefaultFile;

bool KeyExists(std::string_view key, std::string_view file = kDefaultFile);
void DeleteKey(std::string_view key, std::string_view file = kDefaultFile);

// What the typed functions below are made of.
bool Read(std::string_view key, std::string_view file, const FieldVisit& visit);
void Write(std::string_view key, std::string_view file, const FieldVisit& visit);

template <class T>
void Save(std::string_view key, const T& value, std::string_view file = kDefaultFile) {
    Write(key, file, VisitOf(value));
}

// Lays the entry over `value`. False, with `value` as it was, when there is none that can be read.
template <class T>
bool TryLoad(std::string_view key, T& value, std::string_view file = kDefaultFile) {
    T loaded = value;
    if (!Read(key, file, VisitOf(loaded)))
        return false;
    value = std::move(loaded);
    return true;
}

template <class T>
T Load(std::string_view key, T fallback = {}, std::string_view file = kDefaultFile) {
    TryLoad(key, fallback, file);
    return fallback;
}

// Runs `writes` so that what they save reaches the disk at once, all or nothing, even if the process dies halfway.
// When the disk refuses, a warning says so and the files stay as the last save left them.
void Together(const std::function<void()>& writes);

// Deletes all the game has stored, by name and nothing else of the data folder, and drops every later write so that
// the running game cannot put its state back.
void WipeAll();

} // namespace Saves

} // namespace VornikStudio
