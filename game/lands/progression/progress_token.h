// What a star and a diamond share as items the player picks up: the player's diamond stack flies them to their HUD
// counter. The template has a first child that faces the camera and hovers, and below that a model that spins. Taking
// one sparkles where it lay and plays its sound.
#pragma once

#include "framework/idle/items/resource_item.h"
#include "framework/idle/stacks/swallowing_stacks.h"
#include "game/prelude.h"

namespace Game {

class ProgressToken : public ResourceItem, public IProgressToken {
public:
    void Describe(Fields& fields) override;
    void PlayCollectEffect() override;

protected:
    // The sparkle of the token's own kind, from the manager that spawns it.
    virtual void PlaySparkle(Vec3 position) = 0;

private:
    void OnEnable() override;

    std::string _collectSound = "star_pick_up"; // In the sound manager's list; empty keeps it quiet.
};

} // namespace Game
