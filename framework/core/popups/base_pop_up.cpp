/*
 * Opens and closes a pop-up with a scale animation and announces both changes. MarkOpen and
 * MarkClosed guard the two paths, so a repeated call does nothing, and they raise the canvas's
 * state event at once. onPopUpOpened and onPopUpClosed follow only when the animation has ended.
 */
#include "framework/core/popups/base_pop_up.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/utilities/v_logger.h"

namespace VornikStudio {

constexpr float kScaleSeconds = 0.5f;

void BasePopUp::Describe(Fields& fields) {
    fields("popUpType", _popUpType).Required("popUpTransform", _popUpTransform)("closeButton", _closeButton);
    fields("overlayImage", _overlayImage)("onPopUpOpened", onPopUpOpened)("onPopUpClosed", onPopUpClosed);
    fields("land", _land);
    fields.Status("isOpen", _isOpen);
}

void BasePopUp::Initialize(PopUpCanvas& canvas) {
    _popUpCanvas = canvas;
    if (!_closeButton) {
        VLogger::LogError("Pop up close button is null");
        return;
    }
    // Through the virtual call, so that a subclass's own closing runs.
    _closeButton->onClick.Unsubscribe(this);
    // Unsubscribing first keeps a second Initialize from adding a second handler.
    _closeButton->onClick.Subscribe(this, [this] { ClosePopUp(); });
}

void BasePopUp::OpenPopUp() {
    if (!MarkOpen())
        return;
    _popUpTransform->SetActive(true);
    // A closing shrink may still be running; left alive, it would end in FinishClosing and switch
    // off the reopened pop-up.
    Tweens::Kill(_popUpTransform);
    _popUpTransform->SetLocalScale(0);
    Tweens::Scale(_popUpTransform, 1, kScaleSeconds).Ease(Ease::OutBack).OnComplete(this, [this] { onPopUpOpened(); });
}

void BasePopUp::ClosePopUp() {
    if (!MarkClosed())
        return;
    if (_popUpCanvas)
        _popUpCanvas->CloseOverlay();
    Tweens::Kill(_popUpTransform);
    // Closing starts from full size even if it interrupts the opening.
    _popUpTransform->SetLocalScale(1);
    Tweens::Scale(_popUpTransform, 0, kScaleSeconds).Ease(Ease::InBack).OnComplete(this, [this] { FinishClosing(); });
}

bool BasePopUp::MarkOpen() {
    if (_isOpen)
        return false;
    PopUpCanvas::onPopUpStateChange()(true, Id());
    _isOpen = true;
    return true;
}

bool BasePopUp::MarkClosed() {
    if (!_isOpen)
        return false;
    PopUpCanvas::onPopUpStateChange()(false, Id());
    // The flag drops as the shrink begins, not when it ends, so the pop-up can be reopened during
    // that half second.
    _isOpen = false;
    return true;
}

void BasePopUp::FinishClosing() {
    // Listeners are called while the pop-up's transform object is still active; it is switched off
    // after them.
    onPopUpClosed();
    _popUpTransform->SetActive(false);
}

} // namespace VornikStudio
