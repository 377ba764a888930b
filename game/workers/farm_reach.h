// Farmers walk until they are within reach of their target and never give up, so a field cell or trough that the
// walkable ground does not come near would hold a farmer for good. Each field and feed pile is looked at once, the
// first time farmers are sent to it (by then its own obstacles are on the ground), and a land that leaves one out of
// reach says so in the log.
#pragma once

#include "engine/scene/object.h"
#include "framework/idle/storages/storage.h"
#include "game/prelude.h"

#include <set>

namespace Game {

class CollectableField;

class FarmReachCheck {
public:
    // How near the walkable ground must come: the farm steps' reach.
    static float Reach();

    void CheckField(CollectableField& field);
    void CheckPile(const Storage& pile);
    // Any other place a worker walks to until it is within `reach` metres of `point`, named by `owner` in the log.
    void CheckPlace(const Object& owner, Vec3 point, float reach);

    // Cells of the field farther than `Reach()` from walkable ground.
    static int CountCellsOutOfReach(CollectableField& field);
    static bool IsWithinReach(Vec3 point);

private:
    std::set<const Object*> _checked;
};

} // namespace Game
