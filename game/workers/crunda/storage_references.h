// The third land's directory of the piles, trees and machines its workers serve. The scene fills every list; the
// workers read them each time they look for work, so a pile that is not bought yet is listed too and skipped while
// it is inactive.
#pragma once

#include "framework/core/singleton.h"
#include "framework/idle/storages/storage.h"
#include "game/prelude.h"

namespace Game {

class CacaoTileMachine;
class TreeBatch;

class StorageReferences : public Singleton<StorageReferences> {
public:
    // The café worker's: piles it empties, piles it fills, the machines' piles it fills with what no pile of the
    // first list takes, and the bin for what nobody takes. Goods go on sale first, and then feed the machines.
    std::vector<Ref<Storage>> cafeOutputStorages;
    std::vector<Ref<Storage>> cafeInputStorages;
    std::vector<Ref<Storage>> cafeConverterStorages;
    Ref<TrashStorage> trashStorage;
    // The farm worker's: trees it hits, where the pods go, cookie piles it empties and fills, and the machines whose
    // milk tanks it refills.
    std::vector<Ref<TreeBatch>> treeBatches;
    std::vector<Ref<Storage>> cacaoStorages;
    std::vector<Ref<Storage>> farmOutputStorages;
    std::vector<Ref<Storage>> farmInputStorages;
    std::vector<Ref<CacaoTileMachine>> cacaoTileMachines;

    void Describe(Fields& fields) override;
};

} // namespace Game
