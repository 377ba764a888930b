// HUD elements that step aside while a story is being told or a window is open, so that nobody taps around them.
// The fading only happens when remote configuration turns it on.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

#include <vector>

namespace VornikStudio {

// Marks a HUD element that fades; it needs a CanvasGroup on the same object.
class InteractableElement : public Component {
public:
    virtual void Hide() {}
    virtual void Reveal() {}
};

// One per land, wired after the land's pop-up canvas.
class InteractableElementHandler : public Component {
public:
    static constexpr float kFadeSeconds = 0.3f;

    void Describe(Fields& fields) override;

    // `storyTellerActivity` is the tutorial story panel's shown/hidden event; a land without tutorials passes none.
    // Called once per land.
    void Initialize(Event<bool>* storyTellerActivity = nullptr);

    void CheckRevealibility(bool isOpen, int instanceId);
    void OnStoryTellerActivenessChanged(bool isActive);
    void HideInteractableElements();
    void RevealInteractableElements();

private:
    void FadeAll(float alpha);

    std::vector<Ref<InteractableElement>> _interactableElements;
    bool _isStoryTellerActive = false;
};

} // namespace VornikStudio
