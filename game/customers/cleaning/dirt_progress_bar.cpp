/*
 * Shows the land's cleanliness as a slider with a warning mark and a tappable icon. The dust
 * producer hands in values that become a target, and `OnUpdate` eases the slider towards it frame
 * by frame. The producer's events and the vacuum's activation switch the mark and the icon's
 * wobble, while a tap sends the camera to the closest zone. Two saved flags, availability and
 * first cleaning, are loaded in `Initialize` before the look that depends on them is set.
 */
#include "game/customers/cleaning/dirt_progress_bar.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "game/customers/cleaning/cleaner_zone.h"
#include "game/customers/cleaning/dust_cleaner.h"
#include "game/customers/cleaning/dust_producer.h"
#include "game/lands/land_system_container.h"
#include "game/lands/map_controller.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player.h"

namespace Game {

void DirtProgressBar::Describe(Fields& fields) {
    fields.Required("slider", _slider)("exclamationMark", _exclamationMark)("dirtIcon", _dirtIcon);
    fields("canvasGroup", _canvasGroup)("isAvailable", isAvailable)("isCleanedOnce", isCleanedOnce);
    fields.Method("MakeAvailable", [this] { MakeAvailable(); });
    fields.Method("ShowCleaningZone", [this] { ShowCleaningZone(); });
    fields.Status("target", _targetSliderValue).Status("value", _slider ? GetValue() : 0.0f);
    fields.Status("zones", static_cast<int>(_rewardedTransforms.size()));
}

void DirtProgressBar::Initialize(DustProducer& producer) {
    LoadAvailability();
    if (!_canvasGroup)
        _canvasGroup = GetObject().Get<CanvasGroup>();
    // Visibility depends on the land's own producer, not on the one passed in; both the saved
    // availability and an active producer are needed.
    const DustProducer* landDust = LandDustProducer();
    const bool isLandActive = landDust && landDust->IsActive();
    if (_canvasGroup)
        _canvasGroup->alpha = isAvailable && isLandActive ? 1.0f : 0.0f;
    // Must come before the dusty check below: `OnDustingCompleted` reads `isCleanedOnce` to decide
    // whether the icon wobbles.
    LoadExtraData();
    if (producer.mapDustinessHandler.isMapDusty)
        OnDustingCompleted();
    else if (_exclamationMark)
        _exclamationMark->SetActive(false);

    // Drops the subscriptions to the two static events first, so that initializing again does not
    // leave them doubled.
    OnMapDestroy();
    _dustProducer = producer;
    producer.onDustingCompleted.Subscribe(this, &DirtProgressBar::OnDustingCompleted);
    producer.onCleaningCompleted.Subscribe(this, &DirtProgressBar::OnCleaningCompleted);
    MapController::onMapChange().Subscribe(this, &DirtProgressBar::OnMapDestroy);
    _dustCleaner = PlayerVacuum();
    DustCleaner::onDustCleanerActivated().Subscribe(this, &DirtProgressBar::CloseExclamationMark);

    _rewardedTransforms.clear();
    // Hidden zones count too, since a zone may not have been opened yet. Tutorial zones derive
    // from `CleanerZone` and have to be filtered out by type.
    for (CleanerZone* zone : FindAll<CleanerZone>(Search::IncludeInactive))
        if (!dynamic_cast<TutorialCleanerZone*>(zone))
            _rewardedTransforms.emplace_back(zone->GetObject());

    Player* player = DustPlayer();
    _playerTransform = player ? Ref<Object>(&player->GetObject()) : Ref<Object>();
    // The click is bound once for the life of the bar, because `OnMapDestroy` does not release it
    // and a second binding would answer each tap twice.
    if (_dirtIcon && !_isClickBound) {
        _isClickBound = true;
        _dirtIcon->onClick.Subscribe(this, &DirtProgressBar::ShowCleaningZone);
    }
}

float DirtProgressBar::Mapped(float sliderValue) {
    return sliderValue < 0 ? kEmptyValue : kEmptyValue + (1 - kEmptyValue) * std::min(sliderValue, 1.0f);
}

// Moves only the target; the visible slider follows in `OnUpdate`.
void DirtProgressBar::SetValue(float sliderValue) {
    _targetSliderValue = Mapped(sliderValue);
}

void DirtProgressBar::SetValueInstant(float sliderValue) {
    SetValue(sliderValue);
    if (_slider)
        _slider->SetValueWithoutNotify(_targetSliderValue);
}

float DirtProgressBar::GetValue() const {
    return _slider ? _slider->Value() : _targetSliderValue;
}

void DirtProgressBar::OnUpdate() {
    if (!_slider)
        return;
    const float value = _slider->Value();
    // Covers a share of the remaining distance equal to the frame's seconds: from 1 towards 0.07
    // with a frame of 0.02 s, the value goes to 1 - 0.93 * 0.02 = 0.9814. The clamp makes a frame
    // longer than a second land on the target instead of overshooting it. Within 0.002 the slider
    // is left at rest.
    if (std::abs(value - _targetSliderValue) > kSettledDistance)
        _slider->SetValueWithoutNotify(value + (_targetSliderValue - value) * std::clamp(Time::Delta(), 0.0f, 1.0f));
}

void DirtProgressBar::OnDustingCompleted() {
    if (_exclamationMark)
        _exclamationMark->SetActive(true);
    if (isCleanedOnce || !_dirtIcon)
        return;
    Object& icon = _dirtIcon->GetObject();
    icon.SetActive(true);
    // The loops below never end by themselves, so older ones are killed before new ones start on
    // the same icon.
    Tweens::Kill(icon);
    icon.SetLocalScale(Vec3(1));
    // The icon starts at +5 degrees, swings to -5 in half a second and back again. The scale runs
    // between 1 and 1.1 at the same pace, so both stay in step.
    icon.SetLocalRotation(FromEuler(Vec3(0, 0, kWobbleDegrees)));
    Tweens::LocalRotate(icon, Vec3(0, 0, -kWobbleDegrees), kWobbleSeconds)
        .Ease(Ease::InOutSine)
        .Loops(Tween::kEndless, Loop::Yoyo);
    Tweens::Scale(icon, kWobbleScale, kWobbleSeconds).Ease(Ease::InOutSine).Loops(Tween::kEndless, Loop::Yoyo);
}

// Ends both endless tweens and restores the scale, but not the rotation.
void DirtProgressBar::StillIcon() {
    if (!_dirtIcon)
        return;
    Tweens::Kill(_dirtIcon->GetObject());
    _dirtIcon->GetObject().SetLocalScale(Vec3(1));
}

void DirtProgressBar::CloseExclamationMark() {
    if (_exclamationMark)
        _exclamationMark->SetActive(false);
    StillIcon();
}

void DirtProgressBar::ShowCleaningZone() {
    if ((_dustCleaner && _dustCleaner->isActive) || !_dustProducer || !_dustProducer->isDusty || isShowing)
        return;
    Object* zone = FindClosestZone();
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!zone || !camera)
        return;
    // Set only once a zone and a camera are known, because nothing but the camera's callback
    // clears it. Set earlier, a failed attempt would block all later taps.
    isShowing = true;
    if (_exclamationMark)
        _exclamationMark->SetActive(false);
    StillIcon();
    camera->ShowObject(zone, kShowSeconds, [this] { isShowing = false; });
}

Object* DirtProgressBar::FindClosestZone() const {
    Object* closest = nullptr;
    float nearest = 0;
    // Without a player, distances are measured from the world's origin.
    const Vec3 from = _playerTransform ? _playerTransform->Position() : Vec3(0);
    for (const Ref<Object>& zone : _rewardedTransforms) {
        if (!zone)
            continue;
        const float distance = glm::distance(zone->Position(), from);
        // `!closest` accepts the first living zone, so the starting 0 in `nearest` is never
        // compared. The strict comparison keeps the earlier zone on a tie: distances 5, 3, 3 give
        // the second. With no living zone the result is null.
        if (!closest || distance < nearest) {
            closest = zone.Get();
            nearest = distance;
        }
    }
    return closest;
}

void DirtProgressBar::OnCleaningCompleted() {
    if (_exclamationMark)
        _exclamationMark->SetActive(false);
    if (isCleanedOnce)
        return;
    // Stored at the first cleaning, so later dustings show the mark but no longer the wobble.
    isCleanedOnce = true;
    SaveExtraData();
    StillIcon();
    // Comes after `StillIcon`, as a running swing would overwrite this resting tilt.
    if (_dirtIcon)
        _dirtIcon->GetObject().SetLocalRotation(FromEuler(Vec3(0, 0, kWobbleDegrees)));
}

void DirtProgressBar::MakeAvailable() {
    // Repeated from `Initialize`, so the bar can be made available before it was initialized.
    if (!_canvasGroup)
        _canvasGroup = GetObject().Get<CanvasGroup>();
    isAvailable = true;
    // Saved before the fade begins, so availability does not depend on the fade being finished.
    SaveAvailability();
    if (_canvasGroup)
        Tweens::Value(this, 0.0f, 1.0f, kFadeSeconds, [this](float alpha) {
            if (_canvasGroup)
                _canvasGroup->alpha = alpha;
        });
}

void DirtProgressBar::OnMapDestroy() {
    DustCleaner::onDustCleanerActivated().Unsubscribe(this);
    MapController::onMapChange().Unsubscribe(this);
}

void DirtProgressBar::SaveAvailability() {
    Shared<ExtraDataHandler>().SaveExtraData(kAvailabilityKey, isAvailable);
}

void DirtProgressBar::LoadAvailability() {
    // When nothing has been stored, the field keeps the value it already has.
    if (const auto stored = Shared<ExtraDataHandler>().LoadExtraData<bool>(kAvailabilityKey))
        isAvailable = *stored;
}

void DirtProgressBar::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(kCleanedOnceKey, isCleanedOnce);
}

void DirtProgressBar::LoadExtraData() {
    if (const auto stored = Shared<ExtraDataHandler>().LoadExtraData<bool>(kCleanedOnceKey))
        isCleanedOnce = *stored;
}

} // namespace Game
