// Something that one worker at a time may reserve, so that two never walk to the same item, pile or tree.
#pragma once

#include "engine/base/ref.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class Character;

class IClaimableTarget {
public:
    virtual ~IClaimableTarget() = default;

    bool IsClaimed() const { return static_cast<bool>(_claimer); }
    Character* Claimer() const { return _claimer.Get(); }

    bool Claim(Character& character);         // Fails while anyone holds the claim, `character` included.
    bool CompleteClaim(Character& character); // Only the holder can.
    void ResetClaimStatus() { _claimer = nullptr; }

private:
    Ref<Character> _claimer;
};

} // namespace VornikStudio
