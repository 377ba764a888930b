// The hint bubble of a zone that a level opens, for a star player: it names the level to reach on a star. A level's
// own expansion writes its level there; a hint of the way to the next land writes the level that opens that land.
#pragma once

#include "game/world/indicators/storage_input_indicator.h"

namespace Game {

class LandLevelConnector;

class LevelLockIndicator : public StorageInputIndicator {
public:
    void Describe(Fields& fields) override;
    void SetLevelText(int level);

    // Every level-lock bubble that a locked hint of this land takes gets the level that opens the next land, as the
    // land's records say; those that a level's own expansion holds get its level afterwards.
    static void NameLandOpeningLevel(const LandLevelConnector& connector, Tracked& owner);

private:
    Ref<Label> _levelText;
};

} // namespace Game
