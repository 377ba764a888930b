/*
 * Stops the producer before asking it for instant dust, empties whichever of three of the player's
 * stacks are carrying, and activates the vacuum last.
 */
#include "benchmarks/land/thick_dust.h"

#include "framework/idle/stacks/base_stack.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/cleaning/dust_cleaner.h"
#include "game/customers/cleaning/dust_producer.h"
#include "game/world/player/player.h"

namespace Bench {

bool ThickenDust() {
    Game::DustProducer* dust = Game::LandDustProducer();
    Game::Player* player = Game::DustPlayer();
    Game::DustCleaner* vacuum = Game::PlayerVacuum();
    // Checked before the first change, so a false here leaves the land as it was.
    if (!dust || !player || !vacuum)
        return false;
    dust->StopDusting();
    dust->SetInstantDust();
    // The vacuum is taken with empty hands.
    if (player->stackHandler)
        for (const auto place : {VornikStudio::StackPlaces::WorkerHand, VornikStudio::StackPlaces::Garbage,
                                 VornikStudio::StackPlaces::WorkerBack})
            if (player->stackHandler->IsCarryingAt(place))
                player->stackHandler->GetStackByType(place).EraseStacks();
    vacuum->Activate();
    // Read back after the call, so false can also mean that the vacuum did not switch on.
    return vacuum->isActive;
}

} // namespace Bench
