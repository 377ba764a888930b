// The star that a star player picks up, flown to the HUD's star counter.
#pragma once

#include "game/lands/progression/progress_token.h"

namespace Game {

class Star : public ProgressToken {
public:
    Kind TokenKind() const override { return Kind::Star; }

protected:
    void PlaySparkle(Vec3 position) override;
};

} // namespace Game
