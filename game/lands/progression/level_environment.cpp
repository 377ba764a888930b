/*
 * Opens and closes groups of scene objects by scale, either tweened or at once, and decides which
 * group a land shows. The manager passes the incoming environment as `keep` to those that close,
 * so objects listed in both are not touched. `isActive` on each environment guards against
 * repeated opening or closing. A star player's land goes through `SetLevelEnvironment` at the
 * start and `UpdateEnvironment` after a purchase; the latter wraps the change in a closure that
 * the camera runs on arrival, or that runs directly without a camera.
 */
#include "game/lands/progression/level_environment.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/tweens/tweens.h"
#include "framework/core/feedback/sound_manager.h"
#include "game/lands/progression/land_level_connector.h"
#include "game/world/camera/camera_manager.h"

namespace Game {

namespace {

constexpr const char* kOrthoId = "environment_change_ortho";

} // namespace

// Objects

void LevelObject::Describe(Fields& fields) {
    fields.Required("transform", transform)("isTweeningOnOpening", isTweeningOnOpening);
    fields("isTweeningOnClose", isTweeningOnClose)("closedLocalScale", closedLocalScale);
    fields("openLocalScale", openLocalScale);
}

void LevelObject::Activate(float duration) const {
    Tweens::Kill(transform);
    transform->SetActive(true);
    if (!isTweeningOnOpening)
        return transform->SetLocalScale(openLocalScale);
    transform->SetLocalScale(closedLocalScale);
    Tweens::Scale(transform, openLocalScale, duration).Ease(Ease::OutBack);
}

void LevelObject::Deactivate(float duration) const {
    Tweens::Kill(transform);
    if (!isTweeningOnClose) {
        transform->SetLocalScale(closedLocalScale);
        return transform->SetActive(false);
    }
    // The shrink starts from the full open scale even if the object was still growing. The object
    // stays active until the tween completes, since hiding it now would hide the shrink too.
    transform->SetLocalScale(openLocalScale);
    Tweens::Scale(transform, closedLocalScale, duration)
        .Ease(Ease::InBack)
        .OnComplete(transform.Get(), [target = transform] {
            if (target)
                target->SetActive(false);
        });
}

void LevelObject::ActivateOnInstant() const {
    Tweens::Kill(transform);
    transform->SetLocalScale(openLocalScale);
    transform->SetActive(true);
}

void LevelObject::DeactivateOnInstant() const {
    Tweens::Kill(transform);
    transform->SetLocalScale(closedLocalScale);
    transform->SetActive(false);
}

// One environment

void LevelEnvironment::Describe(Fields& fields) {
    fields("negativeAreas", negativeAreas)("cameraFocus", cameraFocus)("isActive", isActive);
    fields("activationParticles", activationParticles)("levelObjects", levelObjects);
    fields("tweenDuration", tweenDuration)("isOrthoChange", isOrthoChange)("targetOrthoSize", targetOrthoSize);
}

bool LevelEnvironment::Holds(const Object& object) const {
    for (const LevelObject& levelObject : levelObjects)
        if (levelObject.transform.Get() == &object)
            return true;
    return false;
}

void LevelEnvironment::ActivateLevelObjects() {
    if (isActive)
        return;
    isActive = true;
    for (const Ref<ParticleSystem>& particles : activationParticles)
        if (particles)
            particles->Play();
    // An object that is visible and at rest is skipped. One with a tween running is grown afresh,
    // as that tween may be a shrink that ends by hiding it.
    for (const LevelObject& levelObject : levelObjects)
        // Kept from the environment before, it is already in place.
        if (!levelObject.transform->IsActiveSelf() || Tweens::IsTweening(levelObject.transform))
            levelObject.Activate(tweenDuration);
}

void LevelEnvironment::DeactivateLevelObjects(const LevelEnvironment* keep) {
    Deactivate(keep, false);
}

void LevelEnvironment::ActivateOnInstant() {
    if (isActive)
        return;
    isActive = true;
    for (const LevelObject& levelObject : levelObjects)
        levelObject.ActivateOnInstant();
}

void LevelEnvironment::DeactivateOnInstant(const LevelEnvironment* keep) {
    Deactivate(keep, true);
}

// An environment that is not active leaves its objects alone, even visible ones. For an active one
// holding A and B, with a `keep` holding B and C, A closes and B is passed over; C is left to the
// environment that opens.
void LevelEnvironment::Deactivate(const LevelEnvironment* keep, bool isInstant) {
    if (!isActive)
        return;
    isActive = false;
    for (const LevelObject& levelObject : levelObjects) {
        if (keep && keep->Holds(*levelObject.transform))
            continue;
        if (isInstant)
            levelObject.DeactivateOnInstant();
        else
            levelObject.Deactivate(tweenDuration);
    }
}

// The manager

void LevelEnvironmentContainer::Describe(Fields& fields) {
    fields("level", level).Required("levelEnvironment", levelEnvironment);
}

void LevelEnvironmentManager::Describe(Fields& fields) {
    fields("diamondEnvironment", diamondEnvironment)("levelEnvironments", levelEnvironments);
    fields("changeSound", _changeSound);
    fields.Status("active", _active);
}

// For a star player only the connector is stored here, as the dressing depends on the bought zones
// and is set by a separate call. For a diamond player the level environments close before the
// fixed one opens.
void LevelEnvironmentManager::Initialize(LandLevelConnector& connector, bool isStarPlayer) {
    _connector = connector;
    if (isStarPlayer)
        return;
    for (LevelEnvironmentContainer& container : levelEnvironments)
        container.levelEnvironment->DeactivateOnInstant(diamondEnvironment.Get());
    if (diamondEnvironment)
        diamondEnvironment->ActivateOnInstant();
}

const LevelEnvironmentContainer* LevelEnvironmentManager::ContainerOf(const LevelEnvironment* environment) const {
    for (const LevelEnvironmentContainer& container : levelEnvironments)
        if (container.levelEnvironment.Get() == environment)
            return &container;
    return nullptr;
}

const LevelEnvironmentContainer* LevelEnvironmentManager::ActiveLevelEnvironment() const {
    return _active >= 0 && _active < static_cast<int>(levelEnvironments.size()) ? &levelEnvironments[_active] : nullptr;
}

void LevelEnvironmentManager::SetLevelEnvironment(const LevelEnvironment* environment) {
    const LevelEnvironmentContainer* container = ContainerOf(environment);
    if (!container)
        return;
    // The chosen environment goes through the loop too: all its objects are held by `keep`, so
    // none closes, but its `isActive` is cleared. Without that, one marked active in its content
    // would be passed over by `ActivateOnInstant` below.
    for (LevelEnvironmentContainer& other : levelEnvironments)
        other.levelEnvironment->DeactivateOnInstant(container->levelEnvironment.Get());
    _active = static_cast<int>(container - levelEnvironments.data());
    container->levelEnvironment->ActivateOnInstant();
}

void LevelEnvironmentManager::UpdateEnvironment(std::function<void()> onComplete) {
    const LevelProgressionData* record = _connector ? _connector->GetCurrentLevelProgressionData() : nullptr;
    const LevelEnvironmentContainer* container = record ? ContainerOf(record->levelEnvironment.Get()) : nullptr;
    // No record for the level, or an environment not listed here, means no change to show, but the
    // caller still gets its completion.
    if (!container) {
        if (onComplete)
            onComplete();
        return;
    }
    // Set before the flight, so `ActiveLevelEnvironment` names the new dressing while the old one
    // is still on view.
    _active = static_cast<int>(container - levelEnvironments.data());
    ShowChange(*container->levelEnvironment, std::move(onComplete));
}

void LevelEnvironmentManager::ShowChange(LevelEnvironment& environment, std::function<void()> onComplete) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (environment.isOrthoChange && camera) {
        camera->AddOrhtographicSize(kOrthoId, environment.targetOrthoSize, kZoomPriority);
        camera->SetCameraOrthographicState(OrthographicSizeTarget::Target);
    }
    Ref<LevelEnvironmentManager> self = this;
    Ref<LevelEnvironment> target = environment;
    auto change = [self, target, onComplete = std::move(onComplete)] {
        // Runs the completion even if the manager or the environment went away during the flight,
        // so a caller waiting on it is not left hanging.
        if (!self || !target) {
            if (onComplete)
                onComplete();
            return;
        }
        for (LevelEnvironmentContainer& container : self->levelEnvironments)
            if (container.levelEnvironment != target)
                container.levelEnvironment->DeactivateLevelObjects(target.Get());
        target->ActivateLevelObjects();
        if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && !self->_changeSound.empty())
            sounds->PlaySound(self->_changeSound, 0.6f);
        // The zoom is held for 0.5 seconds after the change starts, as long as the default
        // `tweenDuration`, so the growth is seen at that size.
        if (target->isOrthoChange)
            self->After(kOrthoReleaseSeconds, [] {
                if (const Ref<CameraManager> manager = CameraManager::Instance()) {
                    manager->RemoveOrthographicSize(kOrthoId);
                    manager->SetCameraOrthographicState(OrthographicSizeTarget::Default);
                }
            });
        // Runs as soon as the tweens have started, not when they end.
        if (onComplete)
            onComplete();
    };
    if (!camera)
        return change();
    camera->ShowObject(&environment.Focus(), kCameraShowSeconds, {}, {}, 0, std::move(change));
}

void LevelEnvironmentManager::SwitchLevelEnvironments(int level1, int level2) {
    LevelEnvironment* from = nullptr;
    LevelEnvironment* to = nullptr;
    for (LevelEnvironmentContainer& container : levelEnvironments) {
        // The first container with a matching level wins if two share it. Both ends must be found,
        // or nothing changes.
        if (!from && container.level == level1)
            from = container.levelEnvironment.Get();
        if (!to && container.level == level2)
            to = container.levelEnvironment.Get();
    }
    if (!from || !to)
        return;
    from->DeactivateLevelObjects(to);
    to->ActivateLevelObjects();
}

} // namespace Game
