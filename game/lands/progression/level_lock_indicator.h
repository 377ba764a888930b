// The hint bubble of a zone that a level opens, for a star player: it names the level to reach on a star. The hint
// that stands where a level's expansion will open names that level; any other locked hint of the land, such as one on
// the way to the next land, names the level that opens the next land.
#pragma once

#include "game/world/indicators/storage_input_indicator.h"

namespace Game {

class LandLevelConnector;

class LevelLockIndicator : public StorageInputIndicator {
public:
    void Describe(Fields& fields) override;
    void SetLevelText(int level);

    // Names the level on every level-lock bubble of the land's locked hints, those that have their bubble now and
    // those that take it later, for as long as `connector` lives.
    static void NameLevelsOfHints(LandLevelConnector& connector);

private:
    Ref<Label> _levelText;
};

} // namespace Game
