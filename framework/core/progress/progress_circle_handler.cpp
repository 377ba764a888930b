/*
 * Owns a growing pool of progress circles, ticks the busy ones each frame, and spawns the other
 * world marks from the engine's pool. A request takes the first Inactive circle, or adds one, and
 * activates it before returning it. Circles go back by themselves once they have shrunk away, so a
 * borrower does not return them.
 */
#include "framework/core/progress/progress_circle_handler.h"

#include "engine/content/fields.h"
#include "engine/rendering/camera.h"
#include "engine/scene/pool.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

#include <stdexcept>

namespace VornikStudio {

void ProgressCircleHandler::Describe(Fields& fields) {
    fields.Required("progressImage", _progressImage);
    fields("sleepCircle", _sleepCircle)("recycleCircle", _recycleCircle)("tableCleaningCircle", _tableCleaningCircle);
    fields("exclamationMark", _exclamationMark)("plusText", _plusText);
    fields.Status("circles", _progressImages.size());
}

void ProgressCircleHandler::OnCreate() {
    Singleton::OnCreate();
    canvasGroup = GetObject().Get<CanvasGroup>();
    // Has to be set before the loop below, as AddCircle hands it to each circle, and a circle
    // without a camera does not follow its point.
    _mainCamera = Camera::Main();
    // Made in advance, so that timed actions do not create objects during play.
    _progressImages.reserve(kInitialCircles);
    for (int i = 0; i < kInitialCircles; ++i)
        AddCircle();
}

// The size is read again on every pass, so a circle added by a completion is ticked in this same
// update. A free one that is borrowed at an earlier index waits for the next.
void ProgressCircleHandler::OnUpdate() {
    const float deltaTime = Time::Delta();
    // By index: a completion may borrow a circle and so grow the pool.
    for (std::size_t i = 0; i < _progressImages.size(); ++i)
        if (_progressImages[i]->State() == ProgressState::Ticking)
            _progressImages[i]->Tick(deltaTime);
}

ProgressCircle* ProgressCircleHandler::GetAvailableProgressImage(Vec3 targetWorldPosition, float duration,
                                                                 bool isDependent) {
    // Only this entry checks that the handler is active; GetDependentProgressImage lends a circle
    // regardless.
    if (!IsActive())
        return nullptr;
    return GetDependentProgressImage(targetWorldPosition, duration, isDependent);
}

ProgressCircle* ProgressCircleHandler::GetDependentProgressImage(Vec3 targetWorldPosition, float duration,
                                                                 bool isDependent) {
    // A circle that is still shrinking reports Ticking, so it is not taken away from its closing
    // animation.
    const auto free =
        std::ranges::find(_progressImages, ProgressState::Inactive, [](const auto& circle) { return circle->State(); });
    ProgressCircle& circle = free != _progressImages.end() ? **free : AddCircle();
    circle.Activate(targetWorldPosition, duration, isDependent);
    return &circle;
}

ProgressCircle& ProgressCircleHandler::AddCircle() {
    // The template's child order matters: the first child carries the fill image and the third is
    // the needle. The image's parent is the circle's root, which the circle scales and switches on
    // and off.
    const Object& circle = _progressImage.Instantiate(&GetObject());
    Image& fill = circle.Child(0).Require<Image>();
    Object& needle = fill.GetObject().Parent()->Child(2);
    // The vector holds pointers, so a circle keeps its address when the pool grows while a
    // borrower refers to it or its own Tick is running.
    return *_progressImages.emplace_back(std::make_unique<ProgressCircle>(fill, _mainCamera, needle));
}

// The mark templates are optional in Describe, so a missing one is noticed only here, when it is
// first asked for. The name is the field to look for in the content.
template <class T>
T& ProgressCircleHandler::SpawnMark(const Template<T>& source, std::string_view name) {
    if (!source)
        throw std::runtime_error(
            fmt::format("the progress circle handler {} has no template in '{}'", GetObject().Path(), name));
    return Pool::Spawn(source, &GetObject());
}

InteractionCircle& ProgressCircleHandler::GetSleepCircle() {
    return SpawnMark(_sleepCircle, "sleepCircle");
}

InteractionCircle& ProgressCircleHandler::GetRecycleCircle() {
    return SpawnMark(_recycleCircle, "recycleCircle");
}

InteractionCircle& ProgressCircleHandler::GetTableCleaningCircle() {
    return SpawnMark(_tableCleaningCircle, "tableCleaningCircle");
}

TableExclamationMark& ProgressCircleHandler::GetExclamationMark() {
    return SpawnMark(_exclamationMark, "exclamationMark");
}

PlusText& ProgressCircleHandler::GetPlusText() {
    return SpawnMark(_plusText, "plusText");
}

} // namespace VornikStudio
