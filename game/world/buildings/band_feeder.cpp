/*
 * Runs one endless routine that waits, looks at the band, and then either skips the turn or spawns
 * an item and hands it over.
 */
#include "game/world/buildings/band_feeder.h"

#include "engine/content/fields.h"
#include "engine/scene/pool.h"
#include "game/world/buildings/carrier_band.h"

namespace Game {

void BandFeeder::Describe(Fields& fields) {
    fields.Required("band", _band).Required("item", _item);
    fields("secondsBetweenItems", _secondsBetweenItems)("maxItemsOnBand", _maxItemsOnBand);
    if (fields.IsReading() && _secondsBetweenItems <= 0)
        fields.Fail("secondsBetweenItems must be above 0");
}

void BandFeeder::OnEnable() {
    Start(Feed());
}

Routine BandFeeder::Feed() {
    for (;;) {
        co_await Seconds(_secondsBetweenItems);
        // A skipped turn is not made up later: with a limit of 6, a band that drops from 6 to 4
        // gets one item at the next turn, not two.
        if (!_band->IsUnlocked() || _band->ItemCount() >= _maxItemsOnBand)
            continue;
        ResourceItem& item = Pool::Spawn(_item, GetObject().Position());
        _band->StartConversionProcess(item);
    }
}

} // namespace Game
