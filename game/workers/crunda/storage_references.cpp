/*
 * Binds the directory's lists of piles, trees and machines to the field names they are filled
 * under; the bin alone goes through Required, the lists through the plain call.
 */
#include "game/workers/crunda/storage_references.h"

#include "engine/content/fields.h"
#include "game/world/buildings/cacao_tile_machine.h"
#include "game/world/grove/cacao_tree.h"

namespace Game {

void StorageReferences::Describe(Fields& fields) {
    fields("cafeOutputStorages", cafeOutputStorages)("cafeInputStorages", cafeInputStorages);
    fields("cafeConverterStorages", cafeConverterStorages);
    fields.Required("trashStorage", trashStorage);
    fields("treeBatches", treeBatches)("cacaoStorages", cacaoStorages);
    fields("farmOutputStorages", farmOutputStorages)("farmInputStorages", farmInputStorages);
    fields("cacaoTileMachines", cacaoTileMachines);
}

} // namespace Game
