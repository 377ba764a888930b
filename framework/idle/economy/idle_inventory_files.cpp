// The inventory's save files. Each key is read by itself, so a damaged one costs only what it held.
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/idle_files.h"
#include "framework/idle/economy/idle_inventory.h"

namespace VornikStudio {
namespace {

template <class Record>
RecordTable<Record> LoadTable(std::string_view key, const std::string& file) {
    const auto stored = Saves::Load<RecordTable<Record>>(key, {}, file);
    RecordTable<Record> table;
    for (const auto& [id, record] : stored)
        if (record)
            table[id] = record;
    return table;
}

// Stored records of ids that the game no longer has are dropped.
template <class Record>
void LoadIntoDefaults(RecordTable<Record>& defaults, std::string_view key, const std::string& file) {
    for (const auto& [id, saved] : LoadTable<Record>(key, file))
        if (const std::shared_ptr<Record>* record = defaults.Find(id))
            (*record)->CopyValuesFromSavedPersist(*saved);
}

} // namespace

void IdleInventory::LoadData() {
    IdleData totals;
    if (Saves::TryLoad(IdleFiles::Inventory, totals, FileInventoryPath()))
        _idleData.currencies = std::move(totals.currencies);
    LoadIntoDefaults(_idleData.characters, IdleFiles::Characters, FileCharactersPath());
    _idleData.buildings = LoadTable<BuildingPersistData>(IdleFiles::Buildings, FileBuildingsPath());
    LoadIntoDefaults(_idleData.features, IdleFiles::Features, FileBuildingsPath());
    LoadIntoDefaults(_idleData.zones, IdleFiles::Zones, FileZonesPath());

    _idleData.UpdatePersistentData();
    _idleData.CombineDataAndConfigs();
}

void IdleInventory::SaveData() {
    // A pause during start-up must not replace the player's files with an empty state.
    if (!_didInit)
        return;
    // Money spent in one file and what it bought in another: a save cut off between the two would lose the money.
    Saves::Together([this] {
        Saves::Save(IdleFiles::Buildings, _idleData.buildings, FileBuildingsPath());
        Saves::Save(IdleFiles::Characters, _idleData.characters, FileCharactersPath());
        Saves::Save(IdleFiles::Features, _idleData.features, FileBuildingsPath());
        Saves::Save(IdleFiles::Inventory, _idleData, FileInventoryPath());
        Saves::Save(IdleFiles::Zones, _idleData.zones, FileZonesPath());
        Shared<ExtraDataHandler>().SaveToSaveStore();
    });
}

std::string IdleInventory::FileInventoryPath() {
    return IdleFiles::GetFilePathBy(IdleFiles::Type::Inventory);
}

std::string IdleInventory::FileBuildingsPath() {
    return IdleFiles::GetFilePathBy(IdleFiles::Type::Buildings);
}

std::string IdleInventory::FileCharactersPath() {
    return IdleFiles::GetFilePathBy(IdleFiles::Type::Characters);
}

std::string IdleInventory::FileZonesPath() {
    return IdleFiles::GetFilePathBy(IdleFiles::Type::Zones);
}

} // namespace VornikStudio
