// The steps that every zone paid with money shares: how large a bill is, throwing one, and the sounds of paying.
#pragma once

#include "engine/base/ref.h"
#include "engine/routines/routine.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class Zone;
struct Cost;

namespace PayIn {

// A twentieth of the price, but no more than remains to pay or than the player holds.
int StepSize(const Cost& cost);

// False once the player has left the zone or has no money; the HUD's money icon then says why.
bool CanContinue(const Zone& zone);
// Ends when the next bill may follow. It spends nothing.
Routine ThrowBill(const Zone& zone);

void StartSound();
void StopSound();
void PlayBoughtSound();

} // namespace PayIn
} // namespace VornikStudio
