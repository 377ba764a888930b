/*
 * Turns pods into cookies with independent loops that share three counters: pods on the tile, pods
 * crushed and cookies under way. One loop takes pods from the input pile and starts a routine for
 * each, which ends by moving its pod from the first counter to the second. Another loop spends
 * crushed pods and milk and starts a routine for each cookie. The last loop only animates the
 * roller and the tile. Because pods and cookies overlap, room on the output pile is worked out
 * from the counters before anything is taken.
 */
#include "game/world/buildings/cacao_tile_machine.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "game/world/feedback/one_shot.h"

namespace Game {
namespace {

// The awaited steps of a pod are the jump (0.6), the roll (0.7) and the half pod's fall (0.9), so
// it counts as on conversion for about 2.2 seconds. The two scale tweens run alongside and add no
// time. A cookie needs 0.5 + 0.8 = 1.3 seconds after its making time.
constexpr float kPodScale = 0.8f;
constexpr float kPodShrinkInSeconds = 0.6f;
constexpr float kEntranceJumpHeight = 0.5f;
constexpr float kEntranceJumpSeconds = 0.6f;
constexpr float kToRollerSeconds = 0.7f;
constexpr float kCrushSeconds = 0.3f;
constexpr float kToContainerSeconds = 0.9f;
constexpr float kCookieGrowSeconds = 0.5f;
constexpr float kToExitSeconds = 0.8f;

} // namespace

void CacaoTileMachine::Describe(Fields& fields) {
    Converter::Describe(fields);
    // Stricter than the base class, which lets 0 through: HasRoomForAnotherPod divides by this
    // number.
    if (fields.IsReading() && requiredInput < 1)
        fields.Fail("requiredInput must be at least 1: a cookie is made of crushed pods");
    fields.Required("tileEntrance", _tileEntrance).Required("roller", _roller);
    fields.Required("chocolateContainer", _chocolateContainer).Required("tileExit", _tileExit);
    fields("rollerModel", _rollerModel).Required("halfCacao", _halfCacao)("crashParticle", _crashParticle);
    fields("tileRenderer", _tileRenderer)("tileSpeed", _tileSpeed)("offsetRange", _offsetRange);
    fields("crushSound", _crushSound)("crushVolume", _crushVolume);
    fields("milkTank", milkTank)("isSkipping", isSkipping);
    fields.Status("itemCountOnConversion", _itemCountOnConversion).Status("cookiesUnderWay", _cookiesUnderWay);
}

void CacaoTileMachine::Initialize() {
    Converter::Initialize();
    milkTank.Initialize(*this);
}

// Converter::OnEnable is deliberately not called: its Tick would take pods from the same pile and
// change the same _processedInputCount as these loops.
void CacaoTileMachine::OnEnable() {
    Start(ConversionTick());
    Start(GenerationTick());
    Start(MachineTick());
}

// At most one pod every two ticks; several may be on the tile at once.
Routine CacaoTileMachine::ConversionTick() {
    for (;;) {
        co_await Seconds(kTickSeconds);
        co_await Seconds(kTickSeconds);
        // Room is checked before the pod is taken, because a taken pod is not put back.
        if (inputStorage->ItemCount() > 0 && HasRoomForAnotherPod())
            Start(ConversionProcess(inputStorage->TakeLastItem()));
    }
}

// Rounds up, since a part-filled cookie will need a place too. With requiredInput 3, 2 pods
// crushed, 1 on the tile and 1 cookie under way: pods = 2 + 1 + 1 = 4, cookies = 1 + (4 + 2) / 3 =
// 3, so three free places are needed.
bool CacaoTileMachine::HasRoomForAnotherPod() const {
    const int pods = _processedInputCount + _itemCountOnConversion + 1;
    const int cookies = _cookiesUnderWay + (pods + requiredInput - 1) / requiredInput;
    return FreeOutputPlaces() >= cookies;
}

// The pod can go away during any wait, so the Ref is tested again after each one before the object
// is touched. Every way out after the count is raised must lower it again, or the tile would keep
// moving and a place on the pile would stay reserved.
Routine CacaoTileMachine::ConversionProcess(Ref<ResourceItem> pod) {
    if (!pod)
        co_return;
    // Drawn once and reused for entrance, roller and container, so that a pod keeps to its own
    // lane.
    const Vec3 offset = GetObject().Right() * Random::Range(-_offsetRange, _offsetRange);
    ++_itemCountOnConversion;
    onConversionStarted(*pod);
    Object& object = pod->GetObject();
    Tweens::Scale(object, kPodScale, kPodShrinkInSeconds);
    co_await NextFrame();

    if (pod)
        co_await Tweens::Jump(object, _tileEntrance->Position() + offset, kEntranceJumpHeight, 1, kEntranceJumpSeconds);
    // The model's rotation is noted before the roll and put back at the crush. Its tweens are
    // killed first, as one still running would turn it away again.
    const Ref<Object> model = pod && pod->model ? &pod->model->GetObject() : nullptr;
    const Quat modelRotation = model ? model->LocalRotation() : kNoRotation;
    if (pod)
        co_await Tweens::Move(object, _roller->Position() + offset, kToRollerSeconds).Ease(Ease::OutCubic);
    if (pod) {
        Tweens::Scale(object, 0, kCrushSeconds);
        co_await NextFrame();
    }
    // A pod lost on the way is not counted as crushed.
    if (!pod) {
        --_itemCountOnConversion;
        co_return;
    }

    if (model) {
        Tweens::Kill(model);
        model->SetLocalRotation(modelRotation);
    }
    Object& half = Pool::Spawn(_halfCacao, object.Position(), kNoRotation, nullptr);
    onCacaoFractured(half);
    half.SetLocalRotation(object.LocalRotation());
    // Has to come before the despawn, while the pod is still there to be read.
    RememberInput(*pod);
    Pool::Despawn(object);
    PlayOneShot(_crushSound, _crushVolume);
    if (_crashParticle) {
        _crashParticle->GetObject().SetPosition(half.Position());
        _crashParticle->Play();
    }
    const Ref<Object> halfRef = half;
    co_await Tweens::Move(half, _chocolateContainer->Position() + offset, kToContainerSeconds).Ease(Ease::InCubic);

    // Both counters change with no wait between them, so the sum in HasRoomForAnotherPod stays the
    // same. They change even if the half pod is gone by now, because its cacao has already been
    // crushed.
    --_itemCountOnConversion;
    ++_processedInputCount;
    if (halfRef)
        Pool::Despawn(*halfRef);
}

// Milk is asked for only once enough pods are crushed and the pile has room for the cookie.
Routine CacaoTileMachine::GenerationTick() {
    for (;;) {
        co_await Seconds(kTickSeconds);
        // UseMilk stands last because it spends milk: it is reached only when the pods and the
        // room are there. Places promised to cookies under way are left out, so with 2 under way
        // at least 3 must be free.
        if (_processedInputCount >= requiredInput && FreeOutputPlaces() > _cookiesUnderWay && milkTank.UseMilk()) {
            _processedInputCount -= requiredInput;
            ++_cookiesUnderWay;
            Start(GenerationProcess());
        }
    }
}

Routine CacaoTileMachine::GenerationProcess() {
    if (!isSkipping)
        co_await Seconds(conversionTime);
    const Ref<ResourceItem> cookie = GetProductionItem();
    if (!cookie) {
        --_cookiesUnderWay;
        co_return;
    }
    Object& object = cookie->GetObject();
    object.SetPosition(_chocolateContainer->Position());
    object.SetLocalScale(Vec3(0));
    co_await Tweens::Scale(object, 1, kCookieGrowSeconds);
    if (cookie)
        onItemProduced(*cookie);
    if (cookie)
        co_await Tweens::Move(object, _tileExit->Position(), kToExitSeconds).Ease(Ease::InCubic);
    // Released just before the cookie is handed to the pile, so that it is not counted both here
    // and there. This also runs when the cookie vanished on the way, and AddToOutput then returns
    // at once.
    --_cookiesUnderWay;
    co_await AddToOutput(cookie);
}

// Turns by frame time, so speed does not depend on the frame rate: a frame of 0.02 seconds turns
// the roller 3 degrees. Subtracting the floor keeps the scroll from 0 up to 1, also for negative
// steps: -0.3 becomes 0.7.
Routine CacaoTileMachine::MachineTick() {
    for (;;) {
        co_await NextFrame();
        if (_itemCountOnConversion <= 0)
            continue;
        if (_rollerModel)
            _rollerModel->SetLocalRotation(_rollerModel->LocalRotation() *
                                           FromEuler(kUp * kRollerDegreesPerSecond * Time::Delta()));
        if (_tileRenderer) {
            float& offset = _tileRenderer->scroll;
            offset += Time::Delta() * _tileSpeed * kTileScrollRate;
            offset -= std::floor(offset);
        }
    }
}

} // namespace Game
