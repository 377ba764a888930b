/*
 * Keeps the list of a land's pop-ups, opens and closes them by kind, and dims the land with one
 * overlay. SetReference fills the list and has to run before Initialize, which hands the canvas to
 * each listed pop-up and subscribes to the shared state event. Windows report themselves on that
 * event by id, UpdateOpenPopups collects the ids, and a second shared event passes on whether any
 * is still open.
 */
#include "framework/core/popups/pop_up_canvas.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/popups/base_pop_up.h"

#include <stdexcept>

namespace VornikStudio {

namespace {

constexpr float kOverlayFadeSeconds = 0.5f;

// Shared by every land, for the whole run.
struct Announcements {
    Event<bool, int> onPopUpStateChange;
    Event<bool> onAnyPopUpOpenChange;
};

} // namespace

Event<bool, int>& PopUpCanvas::onPopUpStateChange() {
    return Shared<Announcements>().onPopUpStateChange;
}

Event<bool>& PopUpCanvas::onAnyPopUpOpenChange() {
    return Shared<Announcements>().onAnyPopUpOpenChange;
}

void PopUpCanvas::Describe(Fields& fields) {
    fields("frontCanvas", frontCanvas)("frontCanvasOverlay", frontCanvasOverlay)
        .Required("overlayImage", _overlayImage);
    fields.Status("openPopups", _openPopups);
}

void PopUpCanvas::SetReference(std::string_view land) {
    // The land's wiring reaches the canvas before a search would have found it.
    BindInstance();
    _popUps.clear();
    for (BasePopUp* popUp : GetObject().GetAllInChildren<BasePopUp>(Search::IncludeInactive))
        if (popUp->Land().empty() || popUp->Land() == land)
            _popUps.emplace_back(popUp);
}

void PopUpCanvas::Initialize() {
    for (const Ref<BasePopUp>& popUp : _popUps)
        popUp->Initialize(*this);
    // Unsubscribing first keeps the canvas at one subscription when Initialize runs again.
    onPopUpStateChange().Unsubscribe(this);
    onPopUpStateChange().Subscribe(this, &PopUpCanvas::UpdateOpenPopups);
}

BasePopUp* PopUpCanvas::GetPopUp(PopUpTypes type) const {
    for (const Ref<BasePopUp>& popUp : _popUps)
        if (popUp && popUp->Type() == type)
            return popUp.Get();
    return nullptr;
}

BasePopUp* PopUpCanvas::ExpectPopUp(PopUpTypes type) const {
    BasePopUp* popUp = GetPopUp(type);
    if (!popUp)
        throw std::runtime_error(
            fmt::format("the pop-up canvas {} holds no pop-up of the kind {}", GetObject().Path(), NameOf(type)));
    return popUp;
}

void PopUpCanvas::OpenPopUp(PopUpTypes type, float overlayRatio) {
    // A missing kind throws here, before any other pop-up is closed or the overlay is touched.
    BasePopUp* popUp = ExpectPopUp(type);
    // In this order, since a pop-up that closes fades the overlay out.
    CloseAllPopupsExceptOne(popUp);
    OpenOverlay(overlayRatio);
    popUp->OpenPopUp();
}

void PopUpCanvas::OpenPopUpWithoutOverlay(PopUpTypes type) {
    ExpectPopUp(type)->OpenPopUp();
}

void PopUpCanvas::ClosePopUp(BasePopUp& popUp) {
    popUp.ClosePopUp();
    CloseOverlay();
}

void PopUpCanvas::ClosePopUp(PopUpTypes /*type*/) {
    CloseAllPopups();
    CloseOverlay();
}

void PopUpCanvas::CloseAllPopupsExceptOne(const BasePopUp* popUp) {
    // A copy, since a pop-up's closing may run code that changes the list.
    for (const Ref<BasePopUp>& each : std::vector(_popUps))
        if (each && each.Get() != popUp)
            each->ClosePopUp();
}

void PopUpCanvas::OpenOverlay(float ratio) {
    Tweens::Kill(_overlayImage);
    _overlayImage->GetObject().SetActive(true);
    // Each opening fades in from clear, even when the overlay was still partly visible.
    _overlayImage->color.a = 0;
    Tweens::Fade(*_overlayImage, ratio, kOverlayFadeSeconds);
}

void PopUpCanvas::CloseOverlay() {
    Tweens::Kill(_overlayImage);
    Image& overlay = *_overlayImage;
    // The overlay object stays active until the fade ends, so OpenOverlay kills this tween before
    // it shows the overlay again.
    Tweens::Fade(overlay, 0, kOverlayFadeSeconds).OnComplete(&overlay, [&overlay] {
        overlay.GetObject().SetActive(false);
    });
}

// Opening the same id twice records it once, and closing an unknown id changes nothing, but
// listeners are told the result each time. With ids 5 and 8 open, closing 5 still raises true;
// closing 8 after it raises false.
void PopUpCanvas::UpdateOpenPopups(bool isOpen, int instanceId) {
    const bool isKnown = std::ranges::find(_openPopups, instanceId) != _openPopups.end();
    if (isOpen && !isKnown)
        _openPopups.push_back(instanceId);
    else if (!isOpen && isKnown)
        std::erase(_openPopups, instanceId);
    onAnyPopUpOpenChange()(IsAnyPopUpOpen());
}

// The land's pop-ups go with it, so none of them holds anything back any more.
void PopUpCanvas::OnDestroy() {
    Singleton::OnDestroy();
    // The shared event outlives this canvas, so a listener that last heard true has to be released
    // here.
    if (IsAnyPopUpOpen())
        onAnyPopUpOpenChange()(false);
}

} // namespace VornikStudio
