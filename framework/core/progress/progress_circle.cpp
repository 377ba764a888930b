/*
 * Drives a radial timer that follows a world point while its fill and needle advance together.
 * Activate starts it, Tick moves it on each frame, and Close turns the remaining ticks into a
 * shrinking animation. The circle stays Ticking while it shrinks, so it can be lent out again only
 * after Shrink has made it Inactive.
 */
#include "framework/core/progress/progress_circle.h"

#include "engine/content/fields.h"
#include "engine/rendering/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "framework/core/progress/world_marks.h"

namespace VornikStudio {

constexpr float kScaleRate = 15;          // Share of the way to its size that a circle makes each second.
constexpr float kGoneSquaredScale = 0.1f; // A closing circle is free once its scale is this small.

namespace {

// The needle turns clockwise, a whole turn over the fill.
void SetNeedle(Object& needle, float fillAmount) {
    // Positive angles about z turn counterclockwise, hence the minus: a fill of 0.25 gives -90
    // degrees.
    needle.SetLocalRotation(FromEuler({0, 0, -360 * fillAmount}));
}

} // namespace

void InteractionCircle::Describe(Fields& fields) {
    fields("background", background).Required("fillImage", _fillImage).Required("rotatorStick", _rotatorStick);
}

void InteractionCircle::SetFillAmount(float fillAmount) {
    SetNeedle(*_rotatorStick, fillAmount);
    _fillImage->fillAmount = fillAmount;
}

ProgressCircle::ProgressCircle(Image& image, Ref<Camera> camera, Object& rotatorStick)
    : _image(image), _imageTransform(image.GetObject().Parent()), _rotatorStick(rotatorStick),
      _mainCamera(std::move(camera)) {
    _imageTransform->SetActive(false);
}

void ProgressCircle::Activate(Vec3 targetWorldPosition, float duration, bool isDependent) {
    // The scale stays as it is, so that a reused circle grows in from its closed size.
    _targetPosition = targetWorldPosition;
    // Placed before it is switched on, so it does not appear at the point of its last use.
    UpdatePosition();
    _imageTransform->SetActive(true);
    _progressState = ProgressState::Ticking;
    _isClosing = false;
    _duration = duration;
    _passedTime = 0;
    _isDependent = isDependent;
    _image->fillAmount = 0;
    SetNeedle(*_rotatorStick, 0);
}

void ProgressCircle::Tick(float deltaTime) {
    if (_progressState != ProgressState::Ticking)
        return;
    if (_isClosing) {
        Shrink(deltaTime);
        return;
    }

    UpdatePosition();
    _passedTime += deltaTime;
    // With a duration of 2 and 0.5 seconds passed this is 0.25. A duration of zero or less
    // completes on the first tick.
    const float progress = _duration > 0 ? std::min(_passedTime / _duration, 1.0f) : 1;
    SetNeedle(*_rotatorStick, progress);
    _image->fillAmount = progress;
    if (progress >= 1) {
        // Raised before Close, because the shrinking ends by clearing the listeners. A listener
        // may call Close itself; the call below then does nothing.
        OnProgressCompleted();
        Close();
        return;
    }
    Object& circle = *_imageTransform;
    // Covers a share of the remaining way, so growth slows near full size: a step of 0.02 seconds
    // covers 0.3 of it.
    circle.SetLocalScale(Lerp(circle.LocalScale(), Vec3(1), kScaleRate * deltaTime));
}

void ProgressCircle::UpdatePosition() {
    if (_mainCamera)
        PlaceOverWorld(*_imageTransform, *_mainCamera, _targetPosition);
}

void ProgressCircle::Close() {
    if (_progressState != ProgressState::Ticking || _isClosing)
        return;
    _isClosing = true;
    Shrink(Time::Delta());
}

void ProgressCircle::Shrink(float deltaTime) {
    Object& circle = *_imageTransform;
    const Vec3 scale = Lerp(circle.LocalScale(), Vec3(0), kScaleRate * deltaTime);
    circle.SetLocalScale(scale);
    // The sum of the three squared axes is compared, so an even scale counts as gone below about
    // 0.18. From full size, steps of 0.02 seconds multiply the scale by 0.7 and get there on the
    // fifth.
    if (glm::dot(scale, scale) > kGoneSquaredScale)
        return;
    circle.SetActive(false);
    OnProgressCompleted.Clear();
    _isClosing = false;
    _progressState = ProgressState::Inactive;
}

} // namespace VornikStudio
