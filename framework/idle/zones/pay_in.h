// The steps that every zone paid with money shares: how large a bill is, when paying stops, and how it sounds.
#pragma once

#include "engine/base/ref.h"
#include "engine/routines/routine.h"
#include "framework/core/prelude.h"

namespace Engine {
class AudioSource;
}

namespace VornikStudio {

class SoundManager;
class Zone;
struct Cost;

namespace PayIn {

// A twentieth of the price, but no more than remains to pay or than the player holds.
int StepSize(const Cost& cost);

// False once the player has left the zone, or has no money; the HUD's money icon then pulses.
bool CanContinue(const Zone& zone);
// Ends when the next bill may follow. It spends nothing.
Routine ThrowBill(const Zone& zone);
// Moves up to `step` from the purse into the cost.
void Pay(Cost& cost, int step);

void PlayBoughtSound();

// The rustle of bills, for as long as this lives: however a pay-in ends, the sound ends with it.
class CashSound {
public:
    CashSound();
    CashSound(const CashSound&) = delete;
    ~CashSound();

private:
    Ref<SoundManager> _sounds;
    Ref<AudioSource> _source;
};

} // namespace PayIn
} // namespace VornikStudio
