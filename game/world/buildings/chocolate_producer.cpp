/*
 * Collects the milks that the band delivers and turns them into bars one at a time. An arriving
 * milk is hidden, stored and shown by the squeezer and container tweens, while Tick starts a bar
 * whenever the machine is not working, milk is stored and the pile has room. The state is the lock
 * between bars: it is set to Working before the routine starts and to Finished once the bar has
 * landed. Initialize must run first, as the other methods use the band, the pile and the crafting
 * point it stores.
 */
#include "game/world/buildings/chocolate_producer.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/tweens/tweens.h"
#include "framework/core/progress/progress_circle_handler.h"
#include "game/world/buildings/carrier_band.h"
#include "game/world/feedback/one_shot.h"

namespace Game {
namespace {

constexpr float kSqueezeSeconds = 0.5f;
constexpr float kSqueezePause = 0.3f;
constexpr float kContainerSeconds = 0.7f;
constexpr float kContainerRise = 0.2f;
constexpr float kBarFlightSeconds = 0.5f;
constexpr float kBarModelScale = 1.2f;
const Vec3 kBelowCraftingPoint{0, -1, 0};
const Vec3 kCircleOffset{-2, 1, 0};

} // namespace

void ChocolateProducer::Describe(Fields& fields) {
    fields("milkContainerTransform", _milkContainerTransform)("milkSqueezerMilkTransform", _milkSqueezerMilkTransform);
    fields("chocolates", _chocolates)("milkSplashParticle", _milkSplashParticle);
    fields("landingSound", _landingSound)("landingVolume", _landingVolume);
    fields.Status("milkInside", static_cast<int>(_inputResources.size())).Status("currentState", _currentState);
}

void ChocolateProducer::Initialize(CarrierBand& band, OutputStorage& outputStorage, Object& craftingPoint) {
    _band = band;
    _outputStorage = outputStorage;
    _craftingPoint = craftingPoint;
    if (_milkContainerTransform)
        _milkContainerInitialPosition = _milkContainerTransform->Position();
    // Resting positions are noted once, before any tween moves the models. The list is cleared
    // first and runs in step with _chocolates, which GenerateResource relies on when it uses one
    // index for both.
    _chocolateInitialPositions.clear();
    for (const Ref<Object>& chocolate : _chocolates)
        _chocolateInitialPositions.push_back(chocolate->LocalPosition());
}

void ChocolateProducer::Tick() {
    // Only Working blocks a start, so the first bar can begin from the initial UnderConstruction
    // state.
    if (_currentState == Building::State::Working || _inputResources.empty() || _outputStorage->IsFull())
        return;
    // Set here rather than in the routine's first step, so that no second bar can start in the same frame.
    _currentState = Building::State::Working;
    // The duration is read anew for each bar, so an upgrade counts from the next bar on.
    _band->Start(GenerateResource(_band->PersistData().produceDuration));
}

// The milk leaves the band's count here but stays in _inputResources, where HasRoomForInputs
// counts it until a bar uses it. It is scaled to zero rather than despawned, because
// GenerateResource still hands it to GenerateItem.
void ChocolateProducer::InteractWithTarget(ResourceItem& item) {
    _band->DecreaseItemCount();
    if (_milkSplashParticle)
        _milkSplashParticle->Play();
    _inputResources.emplace_back(item);
    Object& object = item.GetObject();
    object.SetLocalScale(Vec3(0));
    object.SetParent(_craftingPoint.Get());
    object.SetPosition(_craftingPoint->Position() + kBelowCraftingPoint);
    FillMilkSqueezer();
}

void ChocolateProducer::FillMilkSqueezer() {
    const int milkCount = static_cast<int>(_inputResources.size());
    // A new milk cuts off the pour still running, and the new pour then shows the container with
    // the newer, higher count.
    _sequence.Kill();
    if (!_milkSqueezerMilkTransform) {
        UpdateMilkContainer(milkCount);
        return;
    }
    // Fills for 0.5 seconds, updates the container, pauses 0.3 seconds, splashes and empties for
    // 0.5 seconds: 1.3 seconds in all. The count is captured on arrival, so the container shows
    // the milk there was at that moment.
    _sequence = Tweens::Sequence(Self())
                    .Append(Tweens::Scale(_milkSqueezerMilkTransform, 1, kSqueezeSeconds))
                    .AppendCallback(this, [this, milkCount] { UpdateMilkContainer(milkCount); })
                    .AppendInterval(kSqueezePause)
                    .AppendCallback(this,
                                    [this] {
                                        if (_milkSplashParticle)
                                            _milkSplashParticle->Play();
                                    })
                    .Append(Tweens::Scale(_milkSqueezerMilkTransform, 0, kSqueezeSeconds));
}

// The container stands a little higher while milk is inside, and sinks away when the last milk is used.
void ChocolateProducer::UpdateMilkContainer(int milkCount) {
    if (!_milkContainerTransform)
        return;
    // A container that rests at height 2 goes to 2.2 with milk inside and back to 2 without. It
    // grows before it rises, and sinks before it shrinks away.
    const float height = _milkContainerInitialPosition.y + (milkCount > 0 ? kContainerRise : 0);
    Tweens::Kill(_milkContainerTransform);
    const Tween rise = Tweens::Move(_milkContainerTransform, Axis::Y, height, kContainerSeconds);
    if (milkCount > 0)
        Tweens::Sequence(Self()).Append(Tweens::Scale(_milkContainerTransform, 1, kContainerSeconds)).Append(rise);
    else
        Tweens::Sequence(Self()).Append(rise).Append(Tweens::Scale(_milkContainerTransform, 0, kContainerSeconds));
}

Routine ChocolateProducer::GenerateResource(float duration) {
    _currentState = Building::State::Working;
    // The state must be released here as well, or Tick would never start another bar.
    if (_inputResources.empty()) {
        _currentState = Building::State::Finished;
        co_return;
    }
    const Ref<ResourceItem> milk = _inputResources.back();

    // The bar models grow over the unboosted time: only the wait is shortened.
    for (std::size_t index = 0; index < _chocolates.size(); ++index) {
        const Ref<Object>& chocolate = _chocolates[index];
        Tweens::Kill(chocolate);
        chocolate->SetLocalPosition(_chocolateInitialPositions.at(index));
        // A duration of 4 seconds lets the models grow for 2. With a boost of 2 the wait below is
        // also 2 seconds, so growth and wait end together.
        Tweens::Scale(chocolate, kBarModelScale, duration * 0.5f).From(0).Ease(Ease::OutBack);
    }
    duration /= _band->productionBoost;
    // Taken out before the wait, so the milk in work no longer counts against the band's input
    // capacity.
    _inputResources.pop_back();
    if (const Ref<ProgressCircleHandler> circles = ProgressCircleHandler::Instance())
        circles->GetAvailableProgressImage(_craftingPoint->Position() + kCircleOffset, duration, false);

    co_await Seconds(duration);

    ResourceItem& bar = _band->GenerateItem(milk.Get(), *_craftingPoint);
    bar.GetObject().SetParent(&_band->OutputSlot());
    const Ref<ResourceItem> landed = bar;
    // Waiting for the landing keeps the state at Working, so the next bar cannot start while this
    // one is in the air.
    co_await _band->Start(_outputStorage->AddItem(bar, kBarFlightSeconds, ProduceMethod::JumpOut));
    if (landed)
        landed->Squash();
    PlayOneShot(_landingSound, _landingVolume);

    // Set before the rest, so the next bar may begin during those 3 seconds. The container is left
    // alone if a pour is running by then, since that pour updates it itself.
    _currentState = Building::State::Finished;
    co_await Seconds(kRestSeconds);
    if (!_sequence.IsRunning())
        UpdateMilkContainer(static_cast<int>(_inputResources.size()));
}

} // namespace Game
