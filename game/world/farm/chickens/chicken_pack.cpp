/*
 * Runs the coop frame by frame: with corn in the trough and the building open, `OnUpdate` hands
 * out turns through `TurnStep`; otherwise it counts down to the sadness event. `SetReferences` has
 * to come before that, as it refuses a coop without a band and gives the hens the trough and band
 * they work with. Eating and laying are left to the hens; the coop only picks who may try, and
 * when.
 */
#include "game/world/farm/chickens/chicken_pack.h"

#include "engine/content/asset.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/world/buildings/carrier_band.h"
#include "game/world/farm/chickens/chicken.h"
#include "game/world/storages/chicken_trough.h"

#include <fmt/format.h>

namespace Game {

void ChickenPack::Describe(Fields& fields) {
    Building::Describe(fields);
    fields("onCornEatenParticleSystem", onCornEatenParticleSystem)("eggCarrierBand", eggCarrierBand);
    fields.Required("chickenInputGridStorage", chickenInputGridStorage).Required("chickens", chickens);
    fields("chickenTickTime", chickenTickTime)("sadnessTimer", sadnessTimer);
    fields("sadnessBubble", _sadnessBubble)("sadCowSprites", _sadCowSprites)("onSadnessStateChange",
                                                                             onSadnessStateChange);
    fields.Status("lastTickedChickenIndex", _lastTickedChickenIndex);
    // `TurnStep` takes the next index modulo the number of hens, so an empty list would mean a
    // division by zero.
    if (fields.IsReading() && chickens.empty())
        fields.Fail("chickens needs at least one hen");
    // At 0 either timer would run out again on every frame.
    if (fields.IsReading() && (chickenTickTime <= 0 || sadnessTimer <= 0))
        fields.Fail("chickenTickTime and sadnessTimer must be above 0");
}

void ChickenPack::SetReferences() {
    if (!eggCarrierBand)
        throw ContentError(GetObject().Path() + ": eggCarrierBand is not set, so the hens would have nowhere to lay");
    Building::SetReferences();
    // Equal numbers pass; a capacity of 40 over 36 places throws.
    if (chickenInputGridStorage->Capacity() > chickenInputGridStorage->PlaceCount())
        throw ContentError(fmt::format("{}: the trough takes {} cobs but has {} places; give it one place a cob",
                                       GetObject().Path(), chickenInputGridStorage->Capacity(),
                                       chickenInputGridStorage->PlaceCount()));
    for (const Ref<Chicken>& chicken : chickens)
        chicken->SetReferences(*this, *chickenInputGridStorage, *eggCarrierBand);
    // The bubble is optional. Without it there is no handler, but `onSadnessStateChange` is still
    // raised.
    if (_sadnessBubble)
        _sadnessHandler =
            std::make_unique<SadnessHandler>(*_sadnessBubble, *chickenInputGridStorage, *this, _sadCowSprites);
    _sadnessLeftTime = kFirstSadnessSeconds;
}

void ChickenPack::Initialize() {
    Building::Initialize();
    for (const Ref<Chicken>& chicken : chickens)
        chicken->Initialize();
    if (_sadnessBubble)
        _sadnessBubble->SetActive(false);
}

InputStorage& ChickenPack::GetInputStorage() {
    return *chickenInputGridStorage;
}

bool ChickenPack::HasInputResources() const {
    return chickenInputGridStorage->ItemCount() > 0;
}

float ChickenPack::ProductionBoost() const {
    // Needs no check of the band once `SetReferences` has passed, since that throws when it is
    // unset.
    return eggCarrierBand->productionBoost;
}

void ChickenPack::PlayDropZoneAnimations() {
    for (const Ref<Chicken>& chicken : chickens)
        chicken->PlayDropZoneAnimation();
}

// No corn can be dropped while the coop rises out of the ground.
void ChickenPack::OnOpeningAnimationStarted() {
    Building::OnOpeningAnimationStarted();
    if (Collider* trigger = chickenInputGridStorage->GetObject().Get<Collider>())
        trigger->SetEnabled(false);
}

void ChickenPack::OnOpeningAnimationFinished() {
    Building::OnOpeningAnimationFinished();
    if (Collider* trigger = chickenInputGridStorage->GetObject().Get<Collider>())
        trigger->SetEnabled(true);
}

// A coop before its band is bought does nothing at all, not even sulk.
void ChickenPack::OnUpdate() {
    if (!IsUnlocked() || !eggCarrierBand->IsUnlocked())
        return;
    if (HasInputResources() && CanProduce()) {
        // Refilled on every producing frame, so the countdown starts when the corn runs out: by
        // default the event comes about a second later, then about once a second. The 10 seconds
        // from `SetReferences` serve only the first countdown.
        _sadnessLeftTime = sadnessTimer;
        TurnStep();
        return;
    }
    _sadnessLeftTime -= Time::Delta();
    if (_sadnessLeftTime < 0) {
        _sadnessLeftTime = sadnessTimer;
        onSadnessStateChange();
    }
}

// The turns go round the hens; the first goes to the second hen. While the band's producer is full of eggs the turns
// wait, and the corn stays in the trough for when it has room again.
void ChickenPack::TurnStep() {
    _chickenTickLeftTime -= Time::Delta();
    // The countdown keeps falling below 0 while the band has no room, so a turn comes on the first
    // frame that has some. It is then set afresh, not added to, so a long wait never brings a
    // burst of turns.
    if (_chickenTickLeftTime > 0 || !HasInputResources() || !eggCarrierBand->HasRoomForInputs())
        return;
    _chickenTickLeftTime = chickenTickTime;
    // With three hens the index runs 1, 2, 0, 1; a lone hen gets every turn, as (0 + 1) % 1 is 0.
    // A turn given to a busy hen is spent, and she waits a whole round for the next, 0.75 seconds
    // for three hens by default.
    _lastTickedChickenIndex = (_lastTickedChickenIndex + 1) % static_cast<int>(chickens.size());
    chickens[static_cast<std::size_t>(_lastTickedChickenIndex)]->Tick();
}

} // namespace Game
