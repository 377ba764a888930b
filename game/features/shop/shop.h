// The shop: a full-screen window opened from its HUD button, holding a ticket section and the four free rewards. The
// window slides in from the left and out to the left. The button shows once the land's progress hands it out (a
// tutorial, or until there are tutorials the land's `ShopButtonOpener`), and is saved as given; analytics hear when the
// button shows, its first tap of each land visit and every close of the window.
#pragma once

#include "framework/core/hud/interactable_button.h"
#include "framework/core/popups/base_pop_up.h"
#include "game/features/shop/sliding_window.h"
#include "game/prelude.h"
#include "services/analytics/event_parts.h"

namespace Engine {
class Image;
class Rect;
class ScrollView;
} // namespace Engine

namespace VornikStudio {
class Building;
}

namespace Game {

class ShopButton;
class ShopController;
class TimeBasedRewardedSystem;

class ShopPopUp : public BasePopUp {
public:
    static constexpr float kOverlayAlpha = 0.3f;
    static constexpr float kTicketScrollSeconds = 1;

    // (is open): the star bar and the prize track's window step aside while a full-screen window is up.
    static Event<bool>& onFullPopUpStateChanged();

    void Describe(Fields& fields) override;
    void Initialize(PopUpCanvas& canvas) override;
    void OpenPopUp() override;
    void ClosePopUp() override;

    // Where a player short of tickets is sent from the world's prize window.
    void ScrollToTicketRect();
    void ScrollToTop();

    TimeBasedRewardedSystem* TimeBasedRewards() const { return _timeBasedRewardedSystem.Get(); }
    ShopController* Controller() const { return _controller.Get(); }

private:
    SlidingWindow _window;
    Ref<ScrollView> _scrollRect;
    Ref<Rect> _ticketRect, _offerListRect;
    Ref<TimeBasedRewardedSystem> _timeBasedRewardedSystem;
    Ref<ShopController> _controller;
};

// The land's side of the shop, beside the window: it wires the HUD button to it once the land's saved state is in.
class ShopController : public Component {
public:
    static constexpr std::string_view kEventKey = "shop";

    void Describe(Fields& fields) override;

    void Initialize(ShopPopUp& popUp); // At every land's wiring, from the window's own.
    void ShowShopButton();             // Shows the button without making it available for good.
    void OpenShop();                   // The button's tap.

    ShopButton* Button() const { return _shopButton.Get(); }
    ShopPopUp* PopUp() const { return _shopPopUp.Get(); }

private:
    Ref<ShopButton> _shopButton;
    Ref<ShopPopUp> _shopPopUp;
    bool _isClickedBefore = false; // In this land visit.
};

class ShopButton : public InteractableButton {
public:
    static constexpr float kAppearSeconds = 0.5f;

    void Initialize(ShopController& controller);
    void MakeAvailable() override;
    // Shows it as `MakeAvailable` does, without saving it as given.
    void TweenAvailable();

private:
    Ref<ShopController> _controller;
};

// Hands the shop button out at the moment of the land's progress that a tutorial step will later take over: when
// `building` is bought (at once if it was bought before), or with none named, as soon as the land is wired, where it
// only shows the button.
class ShopButtonOpener : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Open();

    Ref<Building> _building;
};

void SendShopEvent(EventOutcome outcome);

} // namespace Game
