/*
 * Runs a window through showing and hiding, with its content scaling and its optional overlay
 * fading. The state changes at the start of each move, not at its end, and the onWill events fire
 * then, while the onDid events wait for the animation. Both directions kill the tweens of the move
 * before when they animate. Reports go to the pop-up canvas through its shared state event.
 */
#include "framework/core/popups/popup.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/popups/pop_up_canvas.h"

namespace VornikStudio {

void Popup::Describe(Fields& fields) {
    fields("state", _state)("overlay", overlay).Required("popupContent", popupContent)("closeButton", closeButton);
    fields("rewardButton", rewardButton)("freeButton", freeButton)("titleText", titleText)(
        "descriptionText", descriptionText)("timerText", timerText);
    fields("showDuration", showDuration)("hideDuration", hideDuration)("showAlpha", showAlpha)("showEase", showEase)(
        "hideEase", hideEase)("openObjects", openObjects);
    fields("onWillShow", onWillShow)("onDidShow", onDidShow)("onWillHide", onWillHide)("onDidHide", onDidHide);
    fields.Method("Show", [this] { Show(); }).Method("Hide", [this] { Hide(); });
    fields.Method("HideReward", [this] { HideReward(); }).Method("HideRewardAnimated", [this] {
        HideRewardAnimated();
    });
    fields.Method("ShowReward", [this] { ShowReward(); });
}

void Popup::OnCreate() {
    // The authored size is the target of every later show, so it is read before anything scales
    // the content.
    _initialScale = popupContent->LocalScale();
    // This acts only when the content describes the window as Showing, since Hide returns at once
    // for a Hidden one.
    Hide(false);
}

void Popup::OnStart() {
    if (closeButton)
        closeButton->onClick.Subscribe(this, [this] { CloseButtonClick(); });
}

void Popup::Show() {
    // A repeated call raises the event again although Show(true) then returns early; the canvas
    // keeps an id only once.
    PopUpCanvas::onPopUpStateChange()(true, Id());
    Show(true);
}

void Popup::Show(bool animated) {
    if (_state == State::Showing)
        return;
    // Set before the callbacks below, so a listener that calls Show again does not start a second
    // show.
    _state = State::Showing;
    popupContent->SetActive(true);
    if (overlay)
        Tweens::Kill(overlay);
    OnShow();
    onWillShow();
    for (const Ref<Object>& object : openObjects)
        if (object)
            object->SetActive(true);

    if (!animated) {
        if (overlay)
            overlay->color.a = showAlpha;
        onDidShow();
        popupContent->SetLocalScale(_initialScale);
        return;
    }
    if (overlay)
        Tweens::Fade(*overlay, showAlpha, showDuration).Unscaled();
    // A hide may still be running, and its end calls FinishHiding, which would switch the content
    // off under the new show.
    Tweens::Kill(popupContent);
    popupContent->SetLocalScale(0);
    Tweens::Scale(popupContent, _initialScale, showDuration).Ease(showEase).Unscaled().OnComplete(this, [this] {
        if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
            feedback->GenerateHaptic(Platform::HapticPreset::Success);
        onDidShow();
    });
}

void Popup::Hide(bool animated) {
    if (_state == State::Hidden)
        return;
    PopUpCanvas::onPopUpStateChange()(false, Id());
    // The window counts as hidden from here on, so a Show during the closing animation is accepted
    // and a second Hide is ignored.
    _state = State::Hidden;
    if (overlay)
        Tweens::Kill(overlay);
    onWillHide();

    if (!animated) {
        if (overlay)
            overlay->color.a = 0;
        FinishHiding();
        return;
    }
    if (overlay)
        Tweens::Fade(*overlay, 0, hideDuration).Unscaled();
    for (const Ref<Object>& object : openObjects)
        if (object)
            object->SetActive(false);
    Tweens::Kill(popupContent);
    popupContent->SetLocalScale(_initialScale);
    Tweens::Scale(popupContent, 0, hideDuration).Ease(hideEase).Unscaled().OnComplete(this, [this] { FinishHiding(); });
}

// The content is already inactive when OnHide and the onDidHide listeners run. An unanimated hide
// gets here at once, an animated one after hideDuration.
void Popup::FinishHiding() {
    popupContent->SetActive(false);
    OnHide();
    onDidHide();
}

void Popup::SetTitleAndDescription(std::string title, std::string description) {
    if (titleText)
        titleText->SetText(std::move(title));
    if (descriptionText)
        descriptionText->SetText(std::move(description));
}

void Popup::SetTimer(std::string text) {
    if (!timerText)
        return;
    // The label's parent is switched on with the first text; nothing in this class switches it off
    // again.
    if (Object* parent = timerText->GetObject().Parent())
        parent->SetActive(true);
    timerText->SetText(std::move(text));
}

// Shows one of the two buttons and hides the other; either may be absent.
void Popup::SetButtonsActivity(bool useRewarded) {
    if (rewardButton)
        rewardButton->GetObject().SetActive(useRewarded);
    if (freeButton)
        freeButton->GetObject().SetActive(!useRewarded);
}

} // namespace VornikStudio
