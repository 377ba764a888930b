// One shared dictionary for the many small things that remember a few values: `Shared<ExtraDataHandler>()`.
// A land has its holders load when it is wired and save at every save moment; entries of other lands stay untouched.
// A record is stored with its type's name, so renaming a saved struct orphans what players have saved.
#pragma once

#include "engine/scene/world.h"
#include "framework/core/saves/save_extensions.h"
#include "framework/core/saves/saves.h"

namespace VornikStudio {

// For components; it is found on inactive objects too.
class ISavableExtraData {
public:
    virtual ~ISavableExtraData() = default;

    virtual void SaveExtraData() = 0;
    virtual void LoadExtraData() = 0;
};

class ExtraDataHandler {
public:
    static constexpr std::string_view kSaveKey = "ExtraSaveDictionary";

    ExtraDataHandler();
    ~ExtraDataHandler();

    // The whole dictionary, from and to the disk.
    void LoadFromSaveStore();
    void SaveToSaveStore() const;

    // The holders of the loaded scenes, to and from the dictionary.
    void SetReferences();
    void Save();
    void Load();

    // One entry, in memory. `T` is anything that can be a field.
    template <class T>
    void SaveExtraData(std::string_view key, const T& value) {
        SaveExtensions::Set(*_extraSaveDictionary, key, value);
    }

    // Empty when the key is absent or, with a warning, holds something else. Numbers and bools convert to each other.
    template <class T>
    std::optional<T> LoadExtraData(std::string_view key) const {
        if (!Contains(key))
            return std::nullopt;
        try {
            return SaveExtensions::Get<T>(*_extraSaveDictionary, key);
        } catch (const SaveExtensions::InvalidCastError& error) {
            WarnLoadFailed(key, error);
            return std::nullopt;
        }
    }

    bool Contains(std::string_view key) const;

private:
    static void WarnLoadFailed(std::string_view key, const std::exception& error);

    std::unique_ptr<Platform::Json> _extraSaveDictionary;
    std::optional<std::vector<Ref<ISavableExtraData>>> _extraDataHolders;
};

} // namespace VornikStudio
