/*
 * Moves a fill towards a target at a limited speed on each update, and places the image fill and
 * the handle to match.
 */
#include "framework/core/hud/loading_bar.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

#include <algorithm>

namespace VornikStudio {

void LoadingBar::Describe(Fields& fields) {
    fields("content", content)("handleTransform", handleTransform).Required("fillImage", fillImage);
    fields("targetProgress", targetProgress);
    fields.Status("currentProgress", _currentProgress).Status("isComplete", _isComplete);
}

void LoadingBar::OnCreate() {
    // Without a Rect the width stays 0, which keeps the handle at the centre.
    if (const Rect* rect = fillImage->GetObject().Get<Rect>())
        _progressImageWidth = rect->Size().x;
    _currentProgress = 0;
    _isComplete = false;
    Apply();
}

void LoadingBar::Show(bool isShow) {
    if (content)
        content->SetActive(isShow);
}

void LoadingBar::OnUpdate() {
    const float step = kFillPerSecond * Time::Delta();
    // The clamp limits the speed both ways and lands exactly on the target once it is within one
    // step. At 0.2 per second, going from 0 to 1 takes five seconds.
    _currentProgress += std::clamp(targetProgress - _currentProgress, -step, step);
    Apply();
    // Never cleared here, so lowering the target later does not undo completion.
    if (_currentProgress > kCompleteAbove)
        _isComplete = true;
}

void LoadingBar::Apply() {
    fillImage->fillAmount = _currentProgress;
    // Positions count from the centre: with a width of 200, progress 0.25 gives 50 - 100 = -50.
    if (handleTransform)
        handleTransform->SetLocalPosition({_progressImageWidth * _currentProgress - _progressImageWidth / 2, 0, 0});
}

} // namespace VornikStudio
