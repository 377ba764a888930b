/*
 * Warns about places that walkable ground does not come near enough to. The three checks share one
 * set of objects already looked at, so an object is tested by whichever check meets it first and
 * is skipped by all of them afterwards.
 */
#include "game/workers/farm_reach.h"

#include "engine/navigation/navigation.h"
#include "framework/idle/storages/storage.h"
#include "game/workers/farm_actions.h"
#include "game/workers/fields/collectable_field.h"
#include "platform/log.h"

#include <cmath>

namespace Game {

float FarmReachCheck::Reach() {
    // The farm steps compare squared distances, so their 0.6 becomes a radius of about 0.77 m
    // here.
    return std::sqrt(CollectableFieldAction::kReachSquared);
}

bool FarmReachCheck::IsWithinReach(Vec3 point) {
    return Navigation::Sample(point, Reach()).has_value();
}

int FarmReachCheck::CountCellsOutOfReach(CollectableField& field) {
    int outOfReach = 0;
    for (const CutableData& cell : field.GetFieldProgressHandler().CutablePositions())
        outOfReach += IsWithinReach(cell.position) ? 0 : 1;
    return outOfReach;
}

void FarmReachCheck::CheckField(CollectableField& field) {
    // Recorded before the test, so the result stands even if the ground or the grid changes later;
    // a field whose grid is still empty counts zero cells, logs nothing and is not looked at
    // again.
    if (!_checked.insert(&field.GetObject()).second)
        return;
    if (const int outOfReach = CountCellsOutOfReach(field))
        Platform::Log::Warning("{}: {} of its cells lie farther than {:.2f} m from walkable ground; a farmer sent to "
                               "one walks there for good",
                               field.GetObject().Path(), outOfReach, Reach());
}

void FarmReachCheck::CheckPile(const Storage& pile) {
    if (!_checked.insert(&pile.GetObject()).second)
        return;
    if (!IsWithinReach(pile.GetObject().Position()))
        Platform::Log::Warning("{}: no walkable ground within {:.2f} m of this feed pile; a farmer bringing it grass "
                               "walks there for good",
                               pile.GetObject().Path(), Reach());
}

void FarmReachCheck::CheckPlace(const Object& owner, Vec3 point, float reach) {
    // Keyed by owner, not by point: a second place at the same owner is not tested.
    if (!_checked.insert(&owner).second)
        return;
    if (!Navigation::Sample(point, reach).has_value())
        Platform::Log::Warning("{}: no walkable ground within {:.2f} m of where a worker must stand at it; a worker "
                               "sent there walks for good",
                               owner.Path(), reach);
}

} // namespace Game
