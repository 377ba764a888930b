/*
 * Fades an overlay in while the prize picture grows, and on closing fades it out while the picture
 * shrinks, with FinishClosing called at the end of the shrink. MarkOpen and MarkClosed guard both
 * ways: when they return false, nothing is started.
 */
#include "game/features/prizes/tap_to_claim_pop_up.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "framework/core/popups/pop_up_canvas.h"

namespace Game {

void TapToClaimPopUp::Describe(Fields& fields) {
    BasePopUp::Describe(fields);
    fields("grantRewardOverlay", _grantRewardOverlay)("targetTransforms", _targetTransforms);
    fields("targetRewardedSprite", targetRewardedSprite);
}

void TapToClaimPopUp::FadeOverlay(float to) {
    if (!_grantRewardOverlay)
        return;
    // Stops a fade still running, so that an opening and a closing fade do not both write the
    // alpha. The new one starts from the present alpha.
    Tweens::Kill(*_grantRewardOverlay);
    Image& overlay = *_grantRewardOverlay;
    Tweens::Value(
        overlay, [&overlay] { return overlay.color.a; }, to, kFadeSeconds,
        [&overlay](float alpha) { overlay.color.a = alpha; });
}

void TapToClaimPopUp::OpenPopUp() {
    if (!MarkOpen())
        return;
    _popUpTransform->SetActive(true);
    if (_grantRewardOverlay)
        _grantRewardOverlay->color.a = 0;
    FadeOverlay(kOverlayAlpha);
    if (_targetTransforms) {
        Tweens::Kill(_targetTransforms);
        _targetTransforms->SetLocalScale(0);
        Tweens::Scale(_targetTransforms, 1, kFadeSeconds).Ease(Ease::OutBack).OnComplete(this, [this] {
            onPopUpOpened();
        });
    }
}

void TapToClaimPopUp::ClosePopUp() {
    if (!MarkClosed())
        return;
    if (_popUpCanvas)
        _popUpCanvas->CloseOverlay();
    FadeOverlay(0);
    // Without a target group the whole window shrinks instead, so the closing still completes.
    Object* group = _targetTransforms ? _targetTransforms.Get() : _popUpTransform.Get();
    Tweens::Kill(*group);
    // The listeners run before the window hides: the grant starts as the picture vanishes.
    Tweens::Scale(*group, 0, kFadeSeconds).Ease(Ease::InBack).OnComplete(this, [this] { FinishClosing(); });
}

} // namespace Game
