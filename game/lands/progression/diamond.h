// The diamond that a diamond player picks up, flown to the HUD's diamond counter.
// `SpendDiamond` is the little diamond that flies into whatever diamonds are paid into, and vanishes there.
#pragma once

#include "game/lands/progression/progress_token.h"

namespace Game {

class Diamond : public ProgressToken {
public:
    Kind TokenKind() const override { return Kind::Diamond; }

protected:
    void PlaySparkle(Vec3 position) override;
};

class SpendDiamond : public Component {
public:
    static constexpr float kDefaultSeconds = 0.5f;

    // Flies to `targetPosition` in `seconds`, shrinking as it goes, and goes back to its pool on arrival.
    void StartEffect(Vec3 targetPosition, float seconds = kDefaultSeconds);
};

} // namespace Game
