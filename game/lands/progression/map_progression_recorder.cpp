/*
 * Keeps two separate lists of lands, one for opened and one for paid, and looks entries up by land
 * through one shared helper. Marks change an existing entry and save both lists straight away;
 * queries treat a land that is not listed as neither opened nor paid. Loading has to come before
 * marking, since it can replace the lists.
 */
#include "game/lands/progression/map_progression_recorder.h"

#include "engine/content/fields.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/saves/saves.h"

namespace Game {

namespace {

// The first entry of that land, in either list.
template <class Maps>
auto* Find(Maps& maps, GameScenes gameScene) {
    const auto found = std::find_if(maps.begin(), maps.end(),
                                    [gameScene](const ProgressedMap& map) { return map.progressedMap == gameScene; });
    return found == maps.end() ? nullptr : &*found;
}

} // namespace

void ProgressedMap::Describe(Fields& fields) {
    fields("progressedMap", progressedMap)("isMapOpened", isMapOpened);
}

void MapProgressionRecorder::Describe(Fields& fields) {
    fields("progressedMaps", progressedMaps)("boughtMaps", boughtMaps);
    fields.Method("MarkPlommilandOpened", [this] { MarkMapAsOpened(GameScenes::PlommiLand); });
}

void MapProgressionRecorder::LoadProgress() {
    Saves::TryLoad(kMapProgression, progressedMaps);
    Saves::TryLoad(kBoughtMapsKey, boughtMaps);
    // Done after both loads, because a loaded list would otherwise overwrite the mark.
    if (const Ref<PersistManager> persist = PersistManager::Instance(); persist && persist->IsOpenedPlommiland())
        MarkMapAsOpened(GameScenes::PlommiLand);
}

void MapProgressionRecorder::SaveProgress() const {
    // Both lists are written as one group, even when only one of them has changed.
    Saves::Together([this] {
        Saves::Save(kMapProgression, progressedMaps);
        Saves::Save(kBoughtMapsKey, boughtMaps);
    });
}

void MapProgressionRecorder::MarkMapAsOpened(GameScenes gameScene) {
    // A land without an entry is skipped: nothing is added and nothing is saved, so the lists need
    // their entries beforehand.
    if (ProgressedMap* map = Find(progressedMaps, gameScene)) {
        map->isMapOpened = true;
        SaveProgress();
    }
}

void MapProgressionRecorder::MarkMapAsPaid(GameScenes gameScene) {
    if (ProgressedMap* map = Find(boughtMaps, gameScene)) {
        map->isMapOpened = true;
        SaveProgress();
    }
}

bool MapProgressionRecorder::IsMapOpened(GameScenes gameScene) const {
    const ProgressedMap* map = Find(progressedMaps, gameScene);
    return map && map->isMapOpened;
}

bool MapProgressionRecorder::IsMapPaid(GameScenes gameScene) const {
    const ProgressedMap* map = Find(boughtMaps, gameScene);
    // In this list the same flag means paid, so opening a land does not make it paid, nor the
    // other way round.
    return map && map->isMapOpened;
}

// Searches from the back, so gaps do not matter: with the first and third of four lands opened, it
// returns the third. The pointer refers into the list itself.
const ProgressedMap* MapProgressionRecorder::GetCurrentMap() const {
    const auto last = std::find_if(progressedMaps.rbegin(), progressedMaps.rend(),
                                   [](const ProgressedMap& map) { return map.isMapOpened; });
    return last == progressedMaps.rend() ? nullptr : &*last;
}

} // namespace Game
