/*
 * Runs a hen's cycle: `Tick` starts a meal, the meal takes cobs from the shared trough until she
 * has eaten enough, and then she lays eggs onto the carrier band. Two marks keep the cycle single:
 * `_isEatingGrass` during the meal and the `Working` state during the laying. The count of eaten
 * cobs outlives a meal that ran short, so corn is never eaten for nothing. The pack's boost
 * divides both the eating and the laying time.
 */
#include "game/world/farm/chickens/chicken.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/economy/items.h"
#include "game/world/buildings/carrier_band.h"
#include "game/world/farm/chickens/chicken_pack.h"
#include "game/world/feedback/one_shot.h"
#include "game/world/storages/chicken_trough.h"

#include <fmt/format.h>

namespace Game {
namespace {

constexpr AnimatorId kIsEating = "isEating";
constexpr AnimatorId kEatingState = "EatingState";
constexpr AnimatorId kIdleState = "IdleState";
constexpr AnimatorId kDropZoneState = "Armature_DropZone";
constexpr AnimatorId kEggSpawnState = "EggSpawn";
constexpr int kEatingStates = 4;
constexpr int kIdleStates = 2;

} // namespace

void ChickenData::Describe(Fields& fields) {
    fields("produceDuration", produceDuration)("requiredCorn", requiredCorn)("producedEgg", producedEgg);
    if (fields.IsReading() && (produceDuration <= 0 || requiredCorn < 1 || producedEgg < 1))
        fields.Fail("a hen needs a produceDuration above 0 and at least one cob and one egg a laying");
}

void Chicken::Describe(Fields& fields) {
    fields.Required("chickenAnimator", _chickenAnimator).Required("chickenData", chickenData);
    fields.Required("targetColumns", targetColumns).Required("exitPoint", _exitPoint);
    fields("craftingPoint", _craftingPoint)("eatingDuration", _eatingDuration);
    fields("layingSound", _layingSound)("soundVolume", _soundVolume);
    fields.Status("currentState", _currentState).Status("eatenGrassCount", eatenGrassCount);
    fields.Status("isEatingGrass", _isEatingGrass);
    if (fields.IsReading() && _eatingDuration <= 0)
        fields.Fail("eatingDuration must be above 0");
    if (fields.IsReading())
        for (const int column : targetColumns)
            if (column < 0 || column >= ChickenInputGridStorage::kColumns)
                fields.Fail(fmt::format("targetColumns holds {}, but a trough has columns 0 to {}", column,
                                        ChickenInputGridStorage::kColumns - 1));
}

// The three are set together, and `Tick` relies on that: it tests only the trough, through
// `HasInputResources`, before it uses the pack.
void Chicken::SetReferences(ChickenPack& pack, ChickenInputGridStorage& grid, CarrierBand& band) {
    _chickenPack = pack;
    _chickenInputGridStorage = grid;
    _eggCarrierBand = band;
}

void Chicken::Initialize() {
    // Must be read while she stands at her normal size, since laying scales her and `OnDisable`
    // returns her to this value.
    _restScale = GetObject().LocalScale().y;
}

// Her routines end with the object; a meal or a laying cut short must not leave her marked busy for good.
void Chicken::OnDisable() {
    // The eaten count is left alone, so a laying cut short can begin again without her eating
    // another full portion.
    _isEatingGrass = false;
    if (_currentState == Building::State::Working)
        _currentState = Building::State::Finished;
    // The tween goes first; still running, it would overwrite the restored scale.
    Tweens::Kill(GetObject());
    GetObject().SetLocalScale(_restScale);
}

bool Chicken::HasInputResources() const {
    return _chickenInputGridStorage && _chickenInputGridStorage->ItemCount() > 0;
}

float Chicken::ProductionBoost() const {
    return _chickenPack ? _chickenPack->ProductionBoost() : 1;
}

// Her columns are tried in the order content lists them. The result only names a place: the cob
// stays in the trough, and other hens can still take it.
std::optional<int> Chicken::GetCorn() const {
    for (const int column : targetColumns)
        if (const std::optional<int> place = _chickenInputGridStorage->GetIndexInTargetColumn(column))
            return place;
    return std::nullopt;
}

void Chicken::Tick() {
    // The trough is tested first because the later tests need the references that come with it.
    if (!HasInputResources() || _currentState == Building::State::Working || !_chickenPack->IsUnlocked() ||
        _isEatingGrass || !TryGetCorn())
        return;
    Start(EatCorn());
}

void Chicken::PlayDropZoneAnimation() {
    // A model without this state just keeps its present animation.
    if (Animator* model = Model(); model && model->HasState(kDropZoneState))
        model->Play(kDropZoneState);
}

void Chicken::PlayLayEggAnimation() {
    if (Animator* model = Model(); model && model->HasState(kEggSpawnState))
        model->CrossFade(kEggSpawnState, kLayFadeSeconds);
}

// Each cob takes three steps: she reaches for it, swallows it, and its crumbs fly.
Routine Chicken::EatCorn() {
    if (_isEatingGrass)
        co_return;
    _isEatingGrass = true;
    if (Animator* model = Model()) {
        model->SetInteger(kEatingState, Random::Range(0, kEatingStates));
        model->SetBool(kIsEating, true);
    }
    // With an `_eatingDuration` of 1 and a boost of 2 a step lasts 0.25 s, and the three steps of
    // a cob 0.75 s.
    const float step = _eatingDuration / ProductionBoost() * 0.5f;
    // If she needs 3 cobs and the trough has 2, she eats both and stops with a count of 2; her
    // next meal then needs only one.
    while (eatenGrassCount < chickenData.requiredCorn && HasInputResources()) {
        const std::optional<int> place = GetCorn();
        if (!place)
            break;
        co_await Seconds(step);
        // Another hen of the column may have been quicker.
        const Ref<ResourceItem> cob = _chickenInputGridStorage->GetItemFromGrid(*place);
        if (!cob)
            break;
        // Ends any tween still running on the cob, which would otherwise go on moving it while she
        // eats.
        Tweens::Kill(cob->GetObject());
        // Counted as soon as the cob is out of the trough, so a meal cut short during the next
        // waits doesn't lose it.
        ++eatenGrassCount;
        co_await Seconds(step);
        // The cob is tested again because it may have vanished during the wait. The crumbs take
        // their place from it, so this must come before the despawn.
        if (const Ref<ParticleSystem> crumbs = _chickenPack->onCornEatenParticleSystem; crumbs && cob) {
            crumbs->GetObject().SetPosition(cob->GetObject().Position());
            crumbs->Play();
        }
        if (cob)
            Pool::Despawn(*cob);
        co_await Seconds(step);
    }
    // The meal's mark ends here, before the laying; from then on the `Working` state keeps `Tick`
    // from starting another meal.
    _isEatingGrass = false;
    if (Animator* model = Model()) {
        model->SetInteger(kIdleState, Random::Range(0, kIdleStates));
        model->SetBool(kIsEating, false);
    }
    if (eatenGrassCount < chickenData.requiredCorn)
        co_return; // The count waits for her next meal.
    co_await GenerateResource();
    eatenGrassCount = 0;
    _isEatingGrass = false;
}

Routine Chicken::GenerateResource() {
    _currentState = Building::State::Working;
    // The duration is for one egg, not for the whole laying: 10 s with a boost of 2 gives 5 s an
    // egg, so two eggs take 10 s plus the two shrinks.
    const float eggSeconds = chickenData.produceDuration / ProductionBoost();
    Object& self = GetObject();
    for (int egg = 0; egg < chickenData.producedEgg; ++egg) {
        PlayLayEggAnimation();
        // Not awaited: she swells while the countdown below runs, and both last equally long.
        Tweens::Scale(self, _restScale * kLayingScale, eggSeconds);
        for (float left = eggSeconds; left > 0; left -= Time::Delta())
            co_await NextFrame();
        // Without a yield resource she goes through the same motions and times, but no egg
        // appears.
        if (const Template<ResourceItem>& eggTemplate = _chickenPack->buildingItem->craftItem.yieldResource) {
            ResourceItem& laid = Pool::Spawn(eggTemplate, _exitPoint->Position());
            Object& object = laid.GetObject();
            // Parent, scale and position are all set anew, so the egg doesn't depend on how it
            // last left the pool. It is placed at the exit before the band takes it over.
            object.SetParent(nullptr);
            object.SetLocalScale(1);
            object.SetPosition(_exitPoint->Position());
            _eggCarrierBand->StartConversionProcess(laid);
            PlayOneShot(_layingSound, _soundVolume);
        }
        // Awaited, so that the next egg's swelling starts from her resting size.
        co_await Tweens::Scale(self, _restScale, kShrinkBackSeconds);
    }
    // Reset only after the last egg, and before the state lets `Tick` start a new meal, which
    // would otherwise find the count already full.
    eatenGrassCount = 0;
    _currentState = Building::State::Finished;
}

} // namespace Game
