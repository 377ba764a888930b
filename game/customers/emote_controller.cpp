/*
 * ShowEmote grows a random picture, waits and hands over to HideEmote, which shrinks it and then
 * switches the object off. The showing flag covers that whole span, so a call in between ends at
 * once.
 */
#include "game/customers/emote_controller.h"

#include "engine/scene/random.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/label.h"

namespace Game {

EmoteController::EmoteController(Ref<Object> emoteTransform, Ref<Label> emoteText)
    : _emoteTransform(std::move(emoteTransform)), _emoteText(std::move(emoteText)) {}

Routine EmoteController::ShowEmote() {
    if (_isShowing || !_emoteTransform)
        co_return;
    Tweens::Kill(_emoteTransform);
    if (_emoteText)
        _emoteText->SetText(std::string(Random::Pick(emoteTexts)));
    _emoteTransform->SetActive(true);
    _isShowing = true;
    Tweens::Scale(_emoteTransform, 1, kScaleSeconds);
    co_await NextFrame();
    co_await Seconds(kShowSeconds);
    HideEmote();
}

void EmoteController::HideEmote() {
    if (!_emoteTransform)
        return;
    // Stops a growth still under way when the emote is hidden early.
    Tweens::Kill(_emoteTransform);
    Tweens::Scale(_emoteTransform, 0, kScaleSeconds).OnComplete(this, [this] {
        if (_emoteTransform)
            _emoteTransform->SetActive(false);
        _isShowing = false;
    });
}

} // namespace Game
