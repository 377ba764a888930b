/*
 * Slides the upgrade list between its rest position and a point below the screen. `Initialize`
 * records the rest position that both slides need, so it has to come before the first opening or
 * closing.
 */
#include "framework/idle/upgrades/upgrade_pop_up.h"

#include "engine/tweens/tweens.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/idle/upgrades/upgrade_panel_button.h"
#include "framework/idle/upgrades/upgrade_panel_controller.h"

namespace VornikStudio {

void UpgradePopUp::Describe(Fields& fields) {
    BasePopUp::Describe(fields);
    fields.Required("upgradePanelController", _upgradePanelController);
}

void UpgradePopUp::Initialize(PopUpCanvas& canvas) {
    BasePopUp::Initialize(canvas);
    // Every land that loads sets the pop-ups up again, and by then this one may be closed, below the screen.
    if (!_restPosition)
        _restPosition = _popUpTransform->LocalPosition();
    _upgradePanelController->Initialize(*this);
}

void UpgradePopUp::OpenPopUp() {
    if (!MarkOpen())
        return;
    _popUpTransform->SetActive(true);
    // A closing slide may still be running; left alive, it would pull against this one and finish
    // the closing of a reopened list.
    Tweens::Kill(_popUpTransform);
    if (_popUpCanvas)
        _popUpCanvas->OpenOverlay(kOverlayAlpha);
    // With a rest height of 0, the list starts at -1920 and rises to 0 in half a second.
    _popUpTransform->SetLocalPosition(*_restPosition - Vec3(0, kTravel, 0));
    Tweens::LocalMove(_popUpTransform, *_restPosition, kSlideSeconds).Ease(Ease::OutBack).OnComplete(this, [this] {
        onPopUpOpened();
    });
}

void UpgradePopUp::ClosePopUp() {
    if (!MarkClosed())
        return;
    if (UpgradePanelButton* opener = _upgradePanelController->Opener())
        opener->HandleEventLogic();
    if (_popUpCanvas)
        _popUpCanvas->CloseOverlay();
    Tweens::Kill(_popUpTransform);
    // Closing in the middle of the opening slide first snaps to rest, so the way down is always
    // the full travel.
    _popUpTransform->SetLocalPosition(*_restPosition);
    Tweens::LocalMove(_popUpTransform, *_restPosition - Vec3(0, kTravel, 0), kSlideSeconds)
        .Ease(Ease::InBack)
        .OnComplete(this, [this] { FinishClosing(); });
}

} // namespace VornikStudio
