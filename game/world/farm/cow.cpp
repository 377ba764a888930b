#include "game/world/farm/cow.h"

#include "engine/content/asset.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/core/progress/progress_circle_handler.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/items/item_animation.h"
#include "game/world/buildings/milk_carrier_band.h"
#include "game/world/feedback/one_shot.h"
#include "platform/log.h"

#include <algorithm>

namespace Game {
namespace {

constexpr float kSwallowSeconds = 0.5f;

void ShowCircle(const Object& at, float seconds) {
    if (const Ref<ProgressCircleHandler> circles = ProgressCircleHandler::Instance())
        circles->GetAvailableProgressImage(at.Position() + Cow::kCircleOffset, seconds, false);
}

void Play(const Ref<ParticleSystem>& particles) {
    if (particles)
        particles->Play();
}

// Settings of 0 or less would make a cow that eats or milks forever for nothing.
int AtLeastOne(int count) {
    return std::max(1, count);
}

} // namespace

void Cow::GrassEatingParticleContainer::Describe(Fields& fields) {
    fields("particleSystem", particleSystem)("grassType", grassType);
}

void Cow::Describe(Fields& fields) {
    Crafter::Describe(fields);
    fields("milkCarrierBand", milkCarrierBand)("cowFeedingHandler", cowFeedingHandler)("maxText", maxText);
    fields("eatingFeedbackParticles", eatingFeedbackParticles)("productionBoost", productionBoost);
    fields("sadnessBubble", _sadnessBubble)("sadCowSprites", _sadCowSprites);
    fields("fieldHungrynessContainers", fieldHungrynessContainers)("eatingDuration", _eatingDuration);
    fields("eatingSound", _eatingSound)("milkingSound", _milkingSound)("soundVolume", _soundVolume);
    fields.Status("eatenGrassCount", eatenGrassCount).Status("isEatingGrass", _isEatingGrass);
}

ICowModelHandler* Cow::ModelHandler() const {
    return GetObject().Get<ICowModelHandler>();
}

void Cow::SetReferences() {
    if (!milkCarrierBand)
        throw ContentError(GetObject().Path() + ": milkCarrierBand is not set, so the cow would never eat");
    Crafter::SetReferences();
    if (ICowModelHandler* handler = ModelHandler())
        handler->SetReferences(*this);
    if (_sadnessBubble)
        _sadnessHandler = std::make_unique<CowSadnessHandler>(*_sadnessBubble, *inputStorage, *this, _sadCowSprites,
                                                              fieldHungrynessContainers);
}

void Cow::Initialize() {
    // A cow whose piles are set up wrongly still stands in the land; her trough then takes nothing.
    try {
        Crafter::Initialize();
    } catch (const std::exception& error) {
        Platform::Log::Warning("{}: {}", GetObject().Path(), error.what());
    }
    for (const Ref<Currency>& kind : inputStorage->currencies)
        if (!std::ranges::any_of(ProductionContainers(), [&](const ProductionContainer& container) {
                return container.source.Prototype().currency == kind;
            }))
            throw ContentError(GetObject().Path() + ": productionContainers has no entry for the trough's " + kind->id);
    if (ICowModelHandler* handler = ModelHandler())
        handler->Initialize();
    cowFeedingHandler.Initialize();
    cowFeedingHandler.EatingFinished();
    if (maxText)
        maxText->SetActive(false);
    if (_sadnessBubble)
        _sadnessBubble->SetActive(false);
}

// Each kind of grass the cow knows a milk for may go into her trough.
void Cow::UpdateData() {
    Crafter::UpdateData();
    for (const ProductionContainer& container : ProductionContainers())
        inputStorage->SetFields(*container.source.Prototype().currency, PersistData().inputCapacity);
}

void Cow::SaveExtraData() {
    if (const ICowModelHandler* handler = ModelHandler())
        handler->SaveChoice(Shared<ExtraDataHandler>(), buildingItem->id);
}

void Cow::LoadExtraData() {
    if (ICowModelHandler* handler = ModelHandler())
        handler->LoadChoice(Shared<ExtraDataHandler>(), buildingItem->id);
}

// Her routines end with the object; a meal cut short must not leave her marked as eating for good.
void Cow::OnDisable() {
    Crafter::OnDisable();
    _isEatingGrass = false;
    if (CurrentState() == State::Working)
        SetCurrentState(State::Finished);
    cowFeedingHandler.EatingFinished();
}

// While the band's bar pile is full its maker keeps every milk that arrives, so milk made then would only pile up
// inside it: she waits, and the grass stays in her trough. So she does while the milk on the band and in its maker
// would fill every slot: a cow quicker than the maker would otherwise fill it without end.
bool Cow::CanEat() const {
    if (CurrentState() == State::Working || !milkCarrierBand || !milkCarrierBand->IsUnlocked() || _isEatingGrass)
        return false;
    if (milkCarrierBand->outputStorage && milkCarrierBand->outputStorage->IsFull())
        return false;
    const std::size_t milkOut = static_cast<std::size_t>(milkCarrierBand->ItemCount()) +
                                milkCarrierBand->GetChocolateProducer().InputResources().size();
    return milkOut < milkCarrierBand->GetSlotHandler().Slots().size();
}

void Cow::Tick() {
    if (inputStorage->ItemCount() > 0)
        HandleMax();
    if (CanEat())
        Start(EatGrass());
}

void Cow::HandleMax() {
    if (!maxText)
        return;
    const bool isFull = inputStorage->CurrentState() == Storage::State::Full;
    maxText->SetActive(isFull);
    if (const ResourceItem* top = inputStorage->LastItem(); isFull && top)
        maxText->SetPosition(top->GetObject().Position() + kUp * kMaxTextHeight);
}

ParticleSystem* Cow::SetParticle(const CollectableGrass& grass) const {
    for (const GrassEatingParticleContainer& container : eatingFeedbackParticles)
        if (container.grassType == grass.grassType)
            return container.particleSystem.Get();
    return nullptr;
}

void Cow::TeleportToCraftingPoint(ResourceItem& item) const {
    Object& object = item.GetObject();
    object.SetParent(nullptr);
    object.SetLocalScale(1);
    object.SetPosition((_exitPoint ? _exitPoint : _craftingPoint)->Position());
}

Routine Cow::EatGrass() {
    if (_isEatingGrass)
        co_return;
    _isEatingGrass = true;
    const float step = _eatingDuration / productionBoost;
    const int grassPerBatch = AtLeastOne(GameSettings::Current().x);
    Ref<CollectableGrass> lastGrass;
    Ref<ParticleSystem> particles;

    while (eatenGrassCount < grassPerBatch) {
        if (inputStorage->ItemCount() == 0)
            break;
        co_await Seconds(step * 0.5f);
        const Ref<ResourceItem> taken = inputStorage->TakeLastItem();
        if (!taken)
            break; // Somebody was quicker.
        auto* grass = dynamic_cast<CollectableGrass*>(taken.Get());
        if (!grass) {
            Pool::Despawn(*taken); // The trough takes only grass kinds; anything else is a mistake of content.
            continue;
        }
        if (lastGrass)
            Pool::Despawn(*lastGrass);
        lastGrass = *grass;
        particles = SetParticle(*grass);
        Tweens::Kill(grass->GetObject());
        grass->GetObject().SetParent(_craftingPoint.Get());
        co_await ItemAnimation::ApplyProduceMethod(*grass, Vec3(0), kSwallowSeconds, ProduceMethod::JumpOut, true);

        Play(particles);
        ShowCircle(*_craftingPoint, step);
        cowFeedingHandler.SetEatingPlaceTexture(*grass);
        cowFeedingHandler.FeedCow();
        PlayOneShot(_eatingSound, _soundVolume);
        ++eatenGrassCount;
        Play(particles);
        // Its kind is all that is still needed of it: the milk is chosen by kind.
        grass->GetObject().SetActive(false);
        co_await Seconds(step);
        onSadnessStateChange();
    }

    if (eatenGrassCount < grassPerBatch) {
        // The trough ran dry: she waits with the count so far for the next drop.
        Play(particles);
        cowFeedingHandler.EatingFinished();
        if (lastGrass)
            Pool::Despawn(*lastGrass);
        _isEatingGrass = false;
        onSadnessStateChange();
        co_return;
    }
    ShowCircle(*_craftingPoint,
               PersistData().produceDuration / productionBoost * AtLeastOne(GameSettings::Current().y));
    co_await MakeMilk(lastGrass, particles);
    eatenGrassCount = 0;
    _isEatingGrass = false;
}

Routine Cow::MakeMilk(Ref<CollectableGrass> grass, Ref<ParticleSystem> particles) {
    SetCurrentState(State::Working);
    cowFeedingHandler.PlayLoveParticle();
    PlayOneShot(_milkingSound, _soundVolume);
    onSadnessStateChange();
    const float step = PersistData().produceDuration / productionBoost;
    const int milkPerBatch = AtLeastOne(GameSettings::Current().y);
    for (int made = 0; made < milkPerBatch && grass; ++made) {
        co_await Seconds(step);
        if (ResourceItem* milk = Crafter::GenerateResource(*grass)) {
            TeleportToCraftingPoint(*milk);
            milkCarrierBand->StartConversionProcess(*milk);
        }
    }
    if (grass)
        Pool::Despawn(*grass);
    eatenGrassCount = 0;
    SetCurrentState(State::Finished);
    cowFeedingHandler.EatingFinished();
    onSadnessStateChange();
    Play(particles);
}

} // namespace Game
