/*
 * Wires the update prompt's buttons to the version checker and opens the prompt over a dimmed
 * screen. Initialize subscribes with this object as the key, and OnDestroy uses the same key to
 * unsubscribe. The checker fills in the texts before it opens the prompt.
 */
#include "framework/core/shell/version_upgrade_pop_up.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/shell/app_version_checker.h"

namespace VornikStudio {

void VersionUpgradePopUp::Describe(Fields& fields) {
    BasePopUp::Describe(fields);
    fields("title", title)("description", description).Required("updateButton", updateButton);
    fields("appVersionChecker", appVersionChecker);
}

void VersionUpgradePopUp::Initialize(PopUpCanvas& canvas) {
    BasePopUp::Initialize(canvas);
    // A second Initialize would otherwise make one press open the store twice.
    updateButton->onClick.Unsubscribe(this);
    updateButton->onClick.Subscribe(this, [this] {
        if (appVersionChecker)
            appVersionChecker->OpenStore();
    });
    // After the base's own closing, which it subscribed first.
    if (_closeButton)
        _closeButton->onClick.Subscribe(this, [] { AppVersionChecker::SendSkipEvent(); });
}

void VersionUpgradePopUp::OnDestroy() {
    if (updateButton)
        updateButton->onClick.Unsubscribe(this);
    if (_closeButton)
        _closeButton->onClick.Unsubscribe(this);
}

void VersionUpgradePopUp::OpenPopUp() {
    // Without a canvas the prompt opens alone, with nothing closed or dimmed.
    if (_popUpCanvas) {
        _popUpCanvas->CloseAllPopupsExceptOne(this);
        _popUpCanvas->OpenOverlay(PopUpCanvas::kDefaultOverlayAlpha);
    }
    BasePopUp::OpenPopUp();
}

} // namespace VornikStudio
