/*
 * Fades a cached set of HUD elements out while a pop-up is open or a story is active, and back in
 * when neither holds. Initialize collects the elements and subscribes to the two event sources;
 * their callbacks settle on one alpha, which FadeAll applies to the whole set. Elements added
 * under the object later are not picked up until Initialize runs again.
 */
#include "framework/core/hud/interactable_elements.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"

namespace VornikStudio {

void InteractableElementHandler::Describe(Fields& fields) {
    fields.Status("elements", _interactableElements.size()).Status("isStoryTellerActive", _isStoryTellerActive);
}

void InteractableElementHandler::Initialize(Event<bool>* storyTellerActivity) {
    // Its subscriptions end with it, so only a second wiring has anything to undo.
    PopUpCanvas::onPopUpStateChange().Unsubscribe(this);
    _interactableElements.clear();
    for (InteractableElement* element : GetObject().GetAllInChildren<InteractableElement>())
        _interactableElements.emplace_back(element);
    // With the option off nothing is subscribed, so events never fade the elements, though the
    // public methods still can.
    if (!RemoteConfigData::Configs().isButtonsFadeOut)
        return;
    if (storyTellerActivity)
        storyTellerActivity->Subscribe(this, [this](bool isActive) { OnStoryTellerActivenessChanged(isActive); });
    PopUpCanvas::onPopUpStateChange().Subscribe(this, &InteractableElementHandler::CheckRevealibility);
}

void InteractableElementHandler::CheckRevealibility(bool /*isOpen*/, int /*instanceId*/) {
    // The canvas is asked instead of trusting the arguments, because closing one pop-up may leave
    // another open.
    const Ref<PopUpCanvas> canvas = PopUpCanvas::Instance();
    if (canvas && canvas->IsAnyPopUpOpen())
        HideInteractableElements();
    else if (!_isStoryTellerActive)
        RevealInteractableElements();
}

void InteractableElementHandler::OnStoryTellerActivenessChanged(bool isActive) {
    // Set before the check below, which reads it. If the story ends while a pop-up is open, the
    // check finds the pop-up and the elements stay hidden until it closes.
    _isStoryTellerActive = isActive;
    if (isActive)
        HideInteractableElements();
    else
        CheckRevealibility(false, 0);
}

void InteractableElementHandler::HideInteractableElements() {
    FadeAll(0);
}

void InteractableElementHandler::RevealInteractableElements() {
    FadeAll(1);
}

void InteractableElementHandler::FadeAll(float alpha) {
    for (const Ref<InteractableElement>& element : _interactableElements) {
        if (!element)
            continue;
        CanvasGroup* group = element->GetObject().Get<CanvasGroup>();
        // An element without a CanvasGroup is left out entirely: it gets no fade and no Hide or
        // Reveal call either.
        if (!group)
            continue;
        // Stops a fade still under way, so that two fades do not pull the same alpha in opposite
        // directions.
        Tweens::Kill(group);
        Tweens::Fade(*group, alpha, kFadeSeconds);
        // Called as the fade starts, not when it ends. An alpha of exactly 0 means hide; anything
        // above it means reveal.
        if (alpha > 0)
            element->Reveal();
        else
            element->Hide();
    }
}

} // namespace VornikStudio
