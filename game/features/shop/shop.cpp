/*
 * Joins the shop's window, its land-side controller and its HUD button. Wiring starts at the
 * window, which initializes the rewards panel and the controller, and the controller initializes
 * the button. A tap travels back the other way: button, controller, then the pop-up canvas, which
 * opens the window by its type. The opener at the end stands apart and reaches the button through
 * whichever controller it finds in the scene.
 */
#include "game/features/shop/shop.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/utilities/v_logger.h"
#include "framework/idle/buildings/building.h"
#include "game/features/shop/time_based_rewards.h"
#include "services/events/land_event_handler.h"
#include "services/events/other_event_sender.h"

namespace Game {

using BrindelleEvents::LandEventHandler;

// Sends nothing when there is no event handler or it has no senders yet.
void SendShopEvent(EventOutcome outcome) {
    if (const Ref<LandEventHandler> events = LandEventHandler::Instance(); events && events->HasSenders())
        events->GetOtherEventSender().SendBannerButtonEvents(ShopController::kEventKey, outcome);
}

// ---- The window ----

Event<bool>& ShopPopUp::onFullPopUpStateChanged() {
    struct FullPopUpStateChanged : Event<bool> {};
    return Shared<FullPopUpStateChanged>();
}

void ShopPopUp::Describe(Fields& fields) {
    BasePopUp::Describe(fields);
    _window.Describe(fields);
    fields("scrollRect", _scrollRect);
    fields("ticketRect", _ticketRect)("offerListRect", _offerListRect);
    fields("timeBasedRewardedSystem", _timeBasedRewardedSystem).Required("controller", _controller);
}

void ShopPopUp::Initialize(PopUpCanvas& canvas) {
    _popUpCanvas = canvas;
    // Taken at wiring, before a slide can move the content, because later slides are measured from
    // this place.
    _window.RememberRestingPlace();
    if (!_closeButton) {
        VLogger::LogError("Pop up close button is null");
    } else {
        // Wiring can run again on the same window; dropping the old handler first keeps one tap
        // from closing and reporting twice.
        _closeButton->onClick.Unsubscribe(this);
        _closeButton->onClick.Subscribe(this, [this] {
            // Checked before the event is sent: the guard inside `ClosePopUp` would come too late
            // to hold back a skip for a window that is not open.
            if (!IsOpen())
                return;
            SendShopEvent(EventOutcome::Skip);
            ClosePopUp();
        });
    }
    if (_timeBasedRewardedSystem)
        _timeBasedRewardedSystem->Initialize(*this);
    _controller->Initialize(*this);
}

void ShopPopUp::OpenPopUp() {
    if (!MarkOpen())
        return;
    onFullPopUpStateChanged()(true);
    // Activated before `OnPopUpOpen` below, since the rewards panel starts its countdown only
    // while its object is active.
    _popUpTransform->SetActive(true);
    if (_popUpCanvas)
        _popUpCanvas->OpenOverlay(kOverlayAlpha);
    _window.SlideIn(*this, [this] { onPopUpOpened(); });
    if (_timeBasedRewardedSystem)
        _timeBasedRewardedSystem->OnPopUpOpen();
}

void ShopPopUp::ClosePopUp() {
    if (!MarkClosed())
        return;
    onFullPopUpStateChanged()(false);
    if (_popUpCanvas)
        _popUpCanvas->CloseOverlay();
    // The event and the overlay change at once, while `FinishClosing` waits for the slide to end.
    _window.SlideOut(*this, [this] { FinishClosing(); });
}

void ShopPopUp::ScrollToTop() {
    if (_scrollRect) {
        _scrollRect->SetHorizontalPosition(0);
        _scrollRect->SetVerticalPosition(1);
    }
}

void ShopPopUp::ScrollToTicketRect() {
    if (!_scrollRect || !_ticketRect || !_offerListRect)
        return;
    _offerListRect->SetAnchoredPosition(_offerListRect->AnchoredPosition() - _ticketRect->AnchoredPosition());
    ScrollToTop();
    GlideList(_scrollRect, 1, 0, kTicketScrollSeconds);
}

// ---- The land's side ----

void ShopController::Describe(Fields& fields) {
    fields.Required("shopButton", _shopButton);
    fields.Status("isClickedBefore", _isClickedBefore);
}

void ShopController::Initialize(ShopPopUp& popUp) {
    _shopPopUp = popUp;
    _isClickedBefore = false;
    _shopButton->Initialize(*this);
}

void ShopController::ShowShopButton() {
    SendShopEvent(EventOutcome::Show);
    _shopButton->GetObject().SetActive(true);
}

void ShopController::OpenShop() {
    if (!_shopPopUp)
        return;
    // `exchange` returns the old value while setting the flag, so later openings send no click
    // until `Initialize` clears it.
    if (!std::exchange(_isClickedBefore, true))
        SendShopEvent(EventOutcome::Click);
    _shopPopUp->ScrollToTop();
    if (const Ref<PopUpCanvas> canvas = PopUpCanvas::Instance())
        canvas->OpenPopUp(_shopPopUp->Type());
    else
        _shopPopUp->OpenPopUp();
}

// ---- The button ----

void ShopButton::Initialize(ShopController& controller) {
    _controller = controller;
    // Visibility follows the availability flag alone. A button put up by `ShowShopButton` is
    // hidden again if this runs later, as that call leaves the flag false.
    GetObject().SetActive(isAvailable);
    if (button) {
        button->onClick.Unsubscribe(this);
        button->onClick.Subscribe(this, [this] {
            if (_controller)
                _controller->OpenShop();
        });
    }
}

void ShopButton::MakeAvailable() {
    if (isAvailable)
        return;
    // Set and saved before the animation, so that leaving the land halfway through it does not
    // lose the button.
    isAvailable = true;
    SaveExtraData();
    TweenAvailable();
}

void ShopButton::TweenAvailable() {
    GetObject().SetActive(true);
    SendShopEvent(EventOutcome::Show);
    GetObject().SetLocalScale(0);
    Tweens::Scale(GetObject(), 1, kAppearSeconds).Ease(Ease::InBack);
}

// ---- Until the tutorials hand it out ----

void ShopButtonOpener::Describe(Fields& fields) {
    fields("building", _building);
}

void ShopButtonOpener::OnStart() {
    // A building still locked postpones the opening to its event; one already bought, or none at
    // all, opens now.
    if (_building && !_building->IsUnlocked()) {
        _building->onUnlocked.Subscribe(this, [this] { Open(); });
        return;
    }
    Open();
}

void ShopButtonOpener::OnDestroy() {
    if (_building)
        _building->onUnlocked.Unsubscribe(this);
}

void ShopButtonOpener::Open() {
    // The opening happens once, so the subscription goes before anything else is done.
    if (_building)
        _building->onUnlocked.Unsubscribe(this);
    // Inactive objects are searched too, since a controller may sit on a hidden one; the first
    // found is used.
    const std::vector<ShopController*> controllers = FindAll<ShopController>(Search::IncludeInactive);
    if (controllers.empty())
        return;
    ShopController& controller = *controllers.front();
    if (!_building)
        controller.ShowShopButton();
    else if (ShopButton* button = controller.Button())
        button->MakeAvailable();
}

} // namespace Game
