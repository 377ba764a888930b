/*
 * Keeps one JSON object in memory and moves it in two separate stages. LoadFromSaveStore and
 * SaveToSaveStore exchange the whole object with the disk, while Load and Save ask each holder to
 * exchange its own entries with the object. So the disk is read before Load, and written after
 * Save. SetReferences gathers the holders and must come before Load.
 */
#include "framework/core/saves/extra_data_handler.h"

#include "engine/scene/scenes.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

namespace VornikStudio {
namespace {

using Platform::Json;

// One holder's fault must not cost the others their progress.
void ForEachHolder(std::vector<Ref<ISavableExtraData>> holders, void (ISavableExtraData::*step)()) {
    // The list is a copy, so a step that calls SetReferences cannot disturb this loop.
    for (const Ref<ISavableExtraData>& holder : holders) {
        try {
            if (holder)
                (*holder.*step)();
        } catch (const std::exception& error) {
            // ISavableExtraData is no Component itself, so the cast gives null for a holder that
            // is none.
            const auto* component = dynamic_cast<const Component*>(holder.Get());
            Platform::Log::Error("Extra data of {}: {}", component ? component->GetObject().Path() : "a holder",
                                 error.what());
        }
    }
}

} // namespace

ExtraDataHandler::ExtraDataHandler() : _extraSaveDictionary(std::make_unique<Json>(Json::object())) {}

ExtraDataHandler::~ExtraDataHandler() = default;

void ExtraDataHandler::LoadFromSaveStore() {
    Json stored;
    const auto readDictionary = [&stored](Fields& fields) {
        fields.Value(stored);
        if (!stored.is_object())
            fields.Fail("expected a dictionary");
    };
    // Moved in only after a successful read; otherwise the dictionary keeps what it had.
    if (Saves::Read(kSaveKey, Saves::kDefaultFile, readDictionary))
        *_extraSaveDictionary = std::move(stored);
}

void ExtraDataHandler::SaveToSaveStore() const {
    Saves::Save(kSaveKey, *_extraSaveDictionary);
}

void ExtraDataHandler::SetReferences() {
    const std::vector<ISavableExtraData*> found = FindAll<ISavableExtraData>(Search::IncludeInactive);
    // Replaces the earlier list. An empty result still sets the optional, so Load can tell no
    // holders from never having looked.
    _extraDataHolders.emplace(found.begin(), found.end());
}

void ExtraDataHandler::Save() {
    if (_extraDataHolders)
        ForEachHolder(*_extraDataHolders, &ISavableExtraData::SaveExtraData);
}

void ExtraDataHandler::Load() {
    if (!_extraDataHolders)
        throw std::logic_error("ExtraDataHandler::Load must follow SetReferences");
    ForEachHolder(*_extraDataHolders, &ISavableExtraData::LoadExtraData);
}

bool ExtraDataHandler::Contains(std::string_view key) const {
    return _extraSaveDictionary->contains(std::string(key));
}

void ExtraDataHandler::WarnLoadFailed(std::string_view key, const std::exception& error) {
    Platform::Log::Warning("Load failed -- {}: {}", key, error.what());
}

} // namespace VornikStudio
