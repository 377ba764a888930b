// The steps that every zone paid with money shares: how large a bill is, when paying stops, and how it sounds.
#pragma once

#include "engine/base/ref.h"
#include "engine/routines/routine.h"
#include "framework/core/prelude.h"

#include <functional>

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

// Throws bills from the player at `zone` and moves each step from the purse into `cost`, with the rustle of cash,
// until nothing remains or the player walks off or runs dry; the awaiting routine then sees which by what remains.
// After each throw `stillWanted` may call it off, for a purchase made elsewhere meanwhile; after each step `paid`
// shows or saves it. `cost` belongs to the awaiting method's instance, which ends this routine if it goes.
Routine PayBills(Ref<Zone> zone, Cost& cost, std::function<bool()> stillWanted, std::function<void()> paid);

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
