/*
 * Lets a dirty table be wiped clean by the player or by a worker, both adding to the same
 * progress. Initialize has to come first, since it provides the table, circle, sponge and mark
 * that the other methods use unchecked. SetDirty then starts CheckPlayer, which tests for the
 * player each frame and calls Wipe, while a worker's wiping comes in through WorkerCleaningUpdate.
 * Wipe moves the sponge and blends the dirt colour until progress reaches 1, when CleanTable hides
 * everything and clears isDirty, which ends the routine.
 */
#include "game/customers/cleaning/table_dirt_handler.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/models/model_renderer.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "framework/core/progress/progress_circle_handler.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/lands/land_system_container.h"
#include "game/world/feedback/one_shot.h"
#include "game/world/feedback/screen_marks.h"
#include "game/world/player/player.h"

#include <cmath>
#include <numbers>

namespace Game {
namespace {

float Ease(float rate) {
    return std::clamp(Time::Delta() * rate, 0.0f, 1.0f);
}

} // namespace

void TableDirtHandler::Describe(Fields& fields) {
    fields.Required("dirtRenderer", _dirtRenderer)("dirtSlot", _dirtSlot)("gradient", _gradient);
    fields("spongeTemplate", _spongeTemplate)("spongeParticle", _spongeParticle)("cleaningRadius", _cleaningRadius);
    fields("b", _b)("revolutions", _revolutions)("a", _a)("spongeHeight", _spongeHeight);
    fields("exclamationOffset", _exclamationOffset)("wipingSound", _wipingSound)("wipingVolume", _wipingVolume);
    fields.Method("SetDirty", [this] { SetDirty(); });
    fields.Status("isDirty", isDirty).Status("isWorkerCleaning", isWorkerCleaning).Status("progress", _progress);
    if (_cleaningRadius <= 0)
        fields.Fail("cleaningRadius must be above 0");
}

void TableDirtHandler::Initialize(Table& table) {
    _table = table;
    _playerLayerMask = GameSettings::Current().playerLayerMask;
    // Read once here, so a later change in remote configuration does not reach a table that is
    // already set up.
    _cleaningTime = RemoteConfigData::Configs().tableCleaningConfigs.tableCleaningTime;

    // Dereferenced at once, so the circle handler has to exist before any table is initialized.
    ProgressCircleHandler& circles = *ProgressCircleHandler::Instance();
    _interactionCircle = circles.GetTableCleaningCircle();
    _interactionCircle->GetObject().SetActive(false);
    _interactionCircle->GetObject().SetLocalScale(0);

    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    _player = land && land->player ? land->player : Ref<Player>(FindFirst<Player>());

    const Template<>& sponge = _spongeTemplate ? _spongeTemplate : GameSettings::Current().spongeTemplate;
    if (!sponge)
        throw std::runtime_error(GetObject().Path() + ": a dirt handler needs a spongeTemplate, its own or the game's");
    // Spawned under the table, so the positions from SpongeLocalPosition are in the table's frame.
    _spongeTransform = Pool::Spawn(sponge, &table.GetObject());
    _spongeTransform->SetLocalScale(0);
    _spongeTransform->SetActive(false);
    if (_spongeParticle) {
        // Attached to the sponge so that the particles follow its path.
        _spongeParticle->GetObject().SetParent(_spongeTransform.Get(), Keep::LocalPose);
        _spongeParticle->GetObject().SetLocalPosition(Vec3(0));
    }

    _exclamationMark = circles.GetExclamationMark().GetObject();
    _exclamationMark->SetActive(false);
    _dirtRenderer->GetObject().SetActive(false);
}

// Starts over from zero, even when called on a table that is already partly wiped.
void TableDirtHandler::SetDirty() {
    _dirtRenderer->GetObject().SetActive(true);
    _exclamationMark->SetPosition(ScreenPoint(*_exclamationMark, _exclamationOffset));
    _exclamationMark->SetActive(true);
    _dirtRenderer->SetColor(_dirtSlot, DirtColor(0));
    isDirty = true;
    _progress = 0;
    // A second check loop would add the player's time twice per frame, so the old one is stopped
    // first. The routine is started on the table, not on this component.
    _checkRoutine.Stop();
    _checkRoutine = _table->Start(CheckPlayer());
}

Routine TableDirtHandler::CheckPlayer() {
    while (isDirty) {
        const bool isHit = IsPlayerWiping();
        if (isHit)
            Wipe(Time::Delta());
        // Wipe may just have finished the table. Going on with isHit still true would bring the
        // circle and sponge back on a clean table.
        if (!isDirty)
            co_return;
        // While a worker cleans, WorkerCleaningUpdate drives the circle and the mark; this loop
        // would otherwise shrink them against it whenever the player is away. The player's own
        // wiping still counts.
        if (!isWorkerCleaning) {
            HandleProgressCircle(isHit);
            HandleExclamationMark(isHit);
        }
        co_await NextFrame();
    }
}

// Empty hands, no vacuum, and within reach of the table.
bool TableDirtHandler::IsPlayerWiping() const {
    if (!_player || _player->IsCleaningWithVacuum())
        return false;
    if (_player->stackHandler && _player->stackHandler->IsCarryingAt(StackPlaces::WorkerHand))
        return false;
    // The collider that is hit may belong to a child of the player, hence the search through its
    // parents.
    for (const RaycastHit& hit :
         Physics::SphereCastAll(_table->GetObject().Position(), _cleaningRadius, kUp, kCastDistance, _playerLayerMask))
        if (hit.collider && hit.collider->GetObject().GetInParents<Player>())
            return true;
    return false;
}

void TableDirtHandler::Wipe(float frameTime) {
    _interactionCircle->GetObject().SetActive(true);
    // A cleaning time of none, as an unfilled remote record gives, cleans at the first touch.
    _progress = _cleaningTime > 0 ? std::clamp(_progress + frameTime / _cleaningTime, 0.0f, 1.0f) : 1.0f;
    _interactionCircle->SetFillAmount(_progress);
    _spongeTransform->SetLocalPosition(SpongeLocalPosition(_progress));
    _dirtRenderer->SetColor(_dirtSlot, DirtColor(_progress));
    if (_progress >= 1)
        CleanTable();
}

// Returns true once nothing is left to do, whether the table was clean beforehand or this call
// finished it. It checks neither the worker's reach nor its hands; that is up to the caller.
bool TableDirtHandler::WorkerCleaningUpdate(float frameTime) {
    if (!isDirty)
        return true;
    Wipe(frameTime);
    if (!isDirty)
        return true;
    HandleProgressCircle(true);
    HandleExclamationMark(true);
    return false;
}

Vec3 TableDirtHandler::SpongeLocalPosition(float progress) const {
    // The angle runs down to 0 as progress rises, so with a positive _b the sponge spirals
    // inwards. With 3 revolutions, _a at 0 and _b at 0.05, the radius starts near 0.94, is about
    // 0.47 halfway and ends at 0.
    const float theta = _revolutions * 2 * std::numbers::pi_v<float> * (1 - progress);
    const float radius = _a + _b * theta;
    return {std::cos(theta) * radius, _spongeHeight, std::sin(theta) * radius};
}

// _isCircleActive stays set after wiping stops, until the circle has shrunk away. Wiping again in
// that time grows it back without replaying the sound.
void TableDirtHandler::HandleProgressCircle(bool isHit) {
    Object& circle = _interactionCircle->GetObject();
    if (isHit && !_isCircleActive) {
        // Placed outright on appearing, so that it does not glide in from where it was last used.
        circle.SetPosition(ScreenPoint(circle, kCircleHeight));
        circle.SetActive(true);
        _spongeTransform->SetActive(true);
        if (_spongeParticle)
            _spongeParticle->Play();
        PlayOneShot(_wipingSound, _wipingVolume);
        _isCircleActive = true;
    } else if (!isHit && !_isCircleActive) {
        return;
    }
    circle.SetLocalScale(Lerp(circle.LocalScale(), Vec3(isHit ? 1.0f : 0.0f), Ease(kCircleScaleRate)));
    circle.SetPosition(Lerp(circle.Position(), ScreenPoint(circle, kCircleHeight), Ease(kCircleFollowRate)));
    _spongeTransform->SetLocalScale(
        Lerp(_spongeTransform->LocalScale(), Vec3(isHit ? kSpongeScale : 0.0f), Ease(kSpongeScaleRate)));
    // Easing covers only part of the remaining way per frame, so a small threshold ends the
    // shrinking rather than an exact zero.
    if (glm::dot(circle.LocalScale(), circle.LocalScale()) < kGoneSquaredScale) {
        if (_spongeParticle)
            _spongeParticle->Stop();
        _spongeTransform->SetActive(false);
        circle.SetActive(false);
        _isCircleActive = false;
    }
}

// The mark shows exactly while nobody wipes.
void TableDirtHandler::HandleExclamationMark(bool isHit) {
    // Follows the table even while hidden, so the mark reappears close to its place.
    _exclamationMark->SetPosition(
        Lerp(_exclamationMark->Position(), ScreenPoint(*_exclamationMark, _exclamationOffset), Ease(kMarkFollowRate)));
    _exclamationMark->SetActive(!isHit);
}

// Whoever wiped it, the table counts it as cleaned by the player.
void TableDirtHandler::CleanTable() {
    if (!isDirty)
        return;
    isWorkerCleaning = false;
    // Called while isDirty is still true, so the table sees the old state during this call.
    _table->CheckGarbageState(true);
    _dirtRenderer->GetObject().SetActive(false);
    isDirty = false;
    // Everything is hidden at once, because the loop that would ease it away ends with isDirty.
    // The scales go back to 0 below so that the next wipe grows the circle and sponge from
    // nothing.
    _isCircleActive = false;
    _interactionCircle->GetObject().SetActive(false);
    _spongeTransform->SetActive(false);
    _exclamationMark->SetActive(false);
    if (_spongeParticle)
        _spongeParticle->Stop();
    _spongeTransform->SetLocalScale(0);
    _interactionCircle->GetObject().SetLocalScale(0);
}

Color TableDirtHandler::DirtColor(float progress) const {
    if (_gradient.empty())
        return Color{};
    if (_gradient.size() == 1)
        return _gradient.front();
    // Spreads progress over the gaps between colours. With three colours, 0.75 gives 1.5, which is
    // halfway between the second and the third.
    const float at = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(_gradient.size() - 1);
    // Capped at the last but one colour so that index + 1 stays in range: at progress 1 with three
    // colours, index is 1 and t is 1, which gives the last colour. The early returns above keep
    // the subtraction from wrapping.
    const auto index = std::min(static_cast<std::size_t>(at), _gradient.size() - 2);
    const Color& from = _gradient[index];
    const Color& to = _gradient[index + 1];
    const float t = at - static_cast<float>(index);
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

// Computed from the table's current position on each call, so elements that ease towards it keep
// up when the table's place on screen changes.
Vec3 TableDirtHandler::ScreenPoint(const Object& element, float height) const {
    return ScreenPointOf(element, AboveOnScreen(_table->GetObject().Position(), height));
}

} // namespace Game
