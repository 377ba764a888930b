// The diamond that a diamond player picks up: an item the player's diamond stack flies to the HUD's diamond counter.
// Its template has a first child that faces the camera and hovers, and below that a gem that spins.
// `SpendDiamond` is the little diamond that flies into whatever diamonds are paid into, and vanishes there.
#pragma once

#include "framework/idle/items/resource_item.h"
#include "framework/idle/stacks/swallowing_stacks.h"
#include "game/prelude.h"

namespace Game {

class Diamond : public ResourceItem, public IProgressToken {
public:
    void Describe(Fields& fields) override;

    Kind TokenKind() const override { return Kind::Diamond; }
    void PlayCollectEffect() override;

private:
    void OnEnable() override;

    std::string _collectSound = "star_pick_up"; // In the sound manager's list; empty keeps it quiet.
};

class SpendDiamond : public Component {
public:
    static constexpr float kDefaultSeconds = 0.5f;

    // Flies to `targetPosition` in `seconds`, shrinking as it goes, and goes back to its pool on arrival.
    void StartEffect(Vec3 targetPosition, float seconds = kDefaultSeconds);
};

} // namespace Game
