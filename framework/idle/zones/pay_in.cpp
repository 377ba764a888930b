/*
 * Pays a price bill by bill: each turn checks the player, sizes the step, awaits the throw and
 * only then takes the money.
 */
#include "framework/idle/zones/pay_in.h"

#include "engine/audio/audio_source.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/hud/menu_manager.h"
#include "framework/idle/characters/player_character.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/zones/zone.h"

namespace VornikStudio::PayIn {
namespace {

constexpr int kStepsPerPrice = 20;

} // namespace

int StepSize(const Cost& cost) {
    // Rounded up, so that even a price of 1 gives a step of 1. A price of 105 gives 1 + 104 / 20 =
    // 6, and the last step is cut to the 3 that remain.
    const int share = 1 + (cost.amount - 1) / kStepsPerPrice;
    return std::max(0, std::min({share, cost.RemainingAmount(), IdleInventory::TotalMoney()}));
}

bool CanContinue(const Zone& zone) {
    if (IdleInventory::TotalMoney() > 0)
        return zone.GetZoneAction().zoneState != ZoneState::CharacterExit;
    if (const Ref<MenuManager> menu = MenuManager::Instance())
        menu->ScaleMoneyIcon();
    return false;
}

Routine PayBills(Ref<Zone> zone, Cost& cost, std::function<bool()> stillWanted, std::function<void()> paid) {
    // Lives in the routine's frame, so every exit stops the sound.
    const CashSound sound;
    while (cost.RemainingAmount() > 0) {
        if (!zone || !CanContinue(*zone))
            co_return;
        const int step = StepSize(cost);
        co_await zone->GetPlayer().DropMoney(zone->GetObject().Position());
        if (!stillWanted())
            co_return;
        // The remainder is read again, as it may have shrunk during the throw: a step of 6 with 4
        // left takes 4. The record grows by what `SpendMoney` returns.
        cost.paidAmount += IdleInventory::SpendMoney(std::min(step, cost.RemainingAmount()));
        paid();
    }
}

void PlayBoughtSound() {
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound("drop_zone_opening");
}

CashSound::CashSound() : _sounds(SoundManager::Instance()) {
    if (!_sounds)
        return;
    _source = _sounds->GetAudioSource("drop_cash");
    _sounds->PlaySoundLoop(_source);
}

CashSound::~CashSound() {
    if (_sounds)
        _sounds->StopSoundLoop(_source);
}

} // namespace VornikStudio::PayIn
