// The star that a star player picks up: an item the player's diamond stack flies to the HUD's star counter. Its
// template has a first child that faces the camera and hovers, and below that a model that spins.
#pragma once

#include "framework/idle/items/resource_item.h"
#include "framework/idle/stacks/swallowing_stacks.h"
#include "game/prelude.h"

namespace Game {

class Star : public ResourceItem, public IProgressToken {
public:
    void Describe(Fields& fields) override;

    Kind TokenKind() const override { return Kind::Star; }
    void PlayCollectEffect() override;

private:
    void OnEnable() override;

    std::string _collectSound = "star_pick_up"; // In the sound manager's list; empty keeps it quiet.
};

} // namespace Game
