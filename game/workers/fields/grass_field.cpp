/*
 * Runs a grass field's cycle of mowing, yielding goods and growing back, together with the lean of
 * its tufts. The progress handler reports cut blades and progress; the spawn handler turns
 * progress into goods and, once these are gone, starts `RecoverField`, which blends the mask back,
 * clears the grid and announces the regrowth. References found in `OnCreate` are used by the
 * enabling and start steps, so they must be in place first. Apart from that cycle, the trigger
 * callbacks choose one reactor and `OnUpdate` lets the tufts' pusher trail after it.
 */
#include "game/workers/fields/grass_field.h"

#include "engine/content/fields.h"
#include "engine/effects/paint_mask.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/rendering/grass_tufts.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "framework/core/settings/game_settings.h"
#include "game/world/farm/grass_building.h"

#include <array>

namespace Game {
namespace {

constexpr float kRegrowDelaySeconds = 0.5f;
constexpr float kFollowRate = 3; // Of the remaining way, a second.
constexpr int kBlendFrames = 30;

// The blend share of each frame of a regrowth: 1/60 a frame for 20 frames, then 4/60, then the rest at once.
constexpr std::array<float, kBlendFrames> BlendShares() {
    std::array<float, kBlendFrames> shares{};
    int sixtieths = 0;
    for (int frame = 0; frame < kBlendFrames; ++frame) {
        // The share is stored before the step is added, so frame 0 gets 0, frame 19 gets 19/60,
        // frame 20 gets 23/60 and frame 29 gets 59/60. The closing `Regrow(1)` in `TextureLerp`
        // supplies the last sixtieth.
        shares.at(frame) = static_cast<float>(sixtieths) / 60;
        sixtieths += frame < 19 ? 1 : 4;
    }
    return shares;
}

} // namespace

void TextureRecovery::Describe(Fields&) {}

void TextureRecovery::OnCreate() {
    _canvas = GetObject().Require<PaintMask>();
}

Routine TextureRecovery::TextureLerp() {
    for (const float share : BlendShares()) {
        _canvas->Regrow(share);
        co_await NextFrame();
    }
    _canvas->Regrow(1);
}

void TextureRecovery::RecoverTexture() {
    // Both routines of an earlier call are stopped: two blends would write to the same mask, and
    // an old time limit would cut the new blend short.
    _blend.Stop();
    _blendLimit.Stop();
    _blend = Start(TextureLerp());
    _blendLimit = Start(StopBlendLater());
}

Routine TextureRecovery::StopBlendLater() {
    // Counted in real seconds, while the blend counts frames: at 60 frames a second it needs about
    // half a second, and only below roughly 10 does the limit step in.
    co_await RealSeconds(kBlendLimitSeconds);
    _blend.Stop();
}

void GrassProgressHandler::Initialize(GrassField& field, TextureRecovery& textureRecovery) {
    _grassField = field;
    _textureRecovery = textureRecovery;
    FieldProgressHandler::Initialize();
}

Routine GrassProgressHandler::RecoverField() {
    // A second request during a recovery ends here, so the delay, the blend and the regrowth event
    // happen once per cycle.
    if (_isRecovering)
        co_return;
    _grassField->SetCutable(false);
    _isRecovering = true;
    co_await Seconds(kRegrowDelaySeconds);
    // Awaits the blend itself instead of calling `RecoverTexture`, which returns at once; the grid
    // must not start over before the mask is whole.
    co_await _textureRecovery->TextureLerp();
    ResetGrid();
    _isRecovering = false;
    // The spawn handler sets its count back to 0 on this event. That has to come before the field
    // can be cut again: with 10 of 10 still counted, the next step would lie at 110 percent and
    // new mowing would yield nothing.
    onGrassFieldRegrow();
    _grassField->SetCutable(true);
}

void GrassSpawnHandler::Initialize(CollectableField& field, FieldProgressHandler& progressHandler) {
    // The reference cast throws `std::bad_cast` for any other kind of field. The building is read
    // once here, so the field's `OnCreate` must have looked it up already.
    _grassBuilding = dynamic_cast<GrassField&>(field).Building();
    FieldSpawnHandler::Initialize(field, progressHandler);
}

Template<> GrassSpawnHandler::GetCollectableTemplate() {
    if (!_grassBuilding)
        return FieldSpawnHandler::GetCollectableTemplate();
    // Asked again for each launch, so goods follow the building's look as it changes. An entry for
    // the right look but without a collectable is passed over, and the search goes on.
    _targetTextureType = _grassBuilding->grassModelHandler.CurrentGrassTextureType();
    for (const GrassSpawnTemplate& entry : GameSettings::Current().grassSpawnTemplates)
        if (entry.grassTextureTypes == _targetTextureType && entry.collectable)
            return entry.collectable;
    return FieldSpawnHandler::GetCollectableTemplate();
}

void GrassField::TargetParticle::Describe(Fields& fields) {
    fields("grassTextureTypes", grassTextureTypes).Required("particle", particle);
}

void GrassField::Describe(Fields& fields) {
    CollectableField::Describe(fields);
    fields.Required("grassProgressHandler", _grassProgressHandler).Required("grassSpawnHandler", _grassSpawnHandler);
    fields("targetParticles", _targetParticles);
}

void GrassField::OnCreate() {
    const Object& self = GetObject();
    _grassBuilding = self.GetInParents<GrassBuilding>();
    _canvas = self.Require<PaintMask>();
    _tufts = self.Require<GrassTufts>();
    _textureRecovery = self.Require<TextureRecovery>();
    _tufts->pusher.reset();
}

GrassTufts& GrassField::Tufts() const {
    return GetObject().Require<GrassTufts>();
}

void GrassField::OnEnable() {
    _grassProgressHandler.Initialize(*this, *_textureRecovery);
    // Paired with the unsubscription in `OnDisable`; a field switched off and on again would
    // otherwise hold the subscription twice.
    _grassProgressHandler.onGrassBladeCut.Subscribe(this, &GrassField::PlayGrassBladeParticle);
}

void GrassField::OnDisable() {
    _grassProgressHandler.onGrassBladeCut.Unsubscribe(this);
}

void GrassField::OnStart() {
    _grassSpawnHandler.Initialize(*this, _grassProgressHandler);
    CollectableField::OnStart();
}

void GrassField::OnDestroy() {
    _grassSpawnHandler.DestroySpawnedCollectables();
}

void GrassField::PlayGrassBladeParticle(Vec3 point) {
    const GrassTextureTypes kind =
        _grassBuilding ? _grassBuilding->grassModelHandler.CurrentGrassTextureType() : GrassTextureTypes::Yellow;
    const auto entry = std::ranges::find(_targetParticles, kind, &TargetParticle::grassTextureTypes);
    if (entry == _targetParticles.end() || !entry->particle)
        return;
    // A pass cuts many blades at once; one puff where the last of them stood is enough.
    entry->particle->GetObject().SetPosition(point);
    // A puff still playing is only moved, not restarted.
    if (!entry->particle->IsPlaying())
        entry->particle->Play();
}

void GrassField::OnTriggerEnter(Collider& other) {
    auto* reactor = other.GetObject().Get<IFieldReactor>();
    if (!reactor)
        return;
    _currentGrassCutter = reactor;
    _currentPainter = other;
    // The lean starts right at the newcomer. Without this it would glide in from `kOutOfRange` or
    // from the previous reactor's place.
    _playerPos = reactor->ReactorTransform().Position();
    _tufts->pusher = _playerPos;
}

void GrassField::OnTriggerExit(Collider& other) {
    // If A enters and then B, A's leaving changes nothing, while B's leaving ends the following
    // even with A still inside. The pusher itself is cleared by the next `OnUpdate`.
    if (_currentPainter == &other) {
        _currentGrassCutter = nullptr;
        _currentPainter = nullptr;
    }
}

void GrassField::OnUpdate() {
    // Only the reactor that came in last is followed; when it leaves, the grass stands up straight at once.
    if (!_currentGrassCutter || !_currentPainter) {
        // The reactor is a raw pointer, so it is used only while the reference to its collider
        // still holds, and dropped along with it.
        _currentGrassCutter = nullptr;
        _playerPos = kOutOfRange;
        _tufts->pusher.reset();
        return;
    }
    const Vec3 target = _currentGrassCutter->ReactorTransform().Position();
    // A frame of 0.02 seconds covers 6 percent of the remaining way. The clamp matters for frames
    // longer than a third of a second, which would otherwise carry the lean past its target.
    _playerPos += (target - _playerPos) * std::clamp(kFollowRate * Time::Delta(), 0.0f, 1.0f);
    _tufts->pusher = _playerPos;
}

} // namespace Game
