/*
 * Grants a claim only while none is held, and lets `CompleteClaim` end it only for its holder.
 */
#include "framework/idle/items/claimable_target.h"

#include "framework/idle/characters/character.h"

namespace VornikStudio {

bool IClaimableTarget::Claim(Character& character) {
    if (IsClaimed())
        return false;
    _claimer = character;
    return true;
}

bool IClaimableTarget::CompleteClaim(Character& character) {
    // With no claim held, the holder is null and this refuses too.
    if (Claimer() != &character)
        return false;
    ResetClaimStatus();
    return true;
}

} // namespace VornikStudio
