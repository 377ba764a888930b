#include "framework/idle/upgrades/exclamation_mark.h"

#include "engine/tweens/tweens.h"

namespace VornikStudio {

void ExclamationMarkTween::Set(Object* mark, bool setOpen) {
    if (!mark || setOpen == _isOpen)
        return;
    // The flag changes at once, so that a mark asked back while it shrinks pops in again.
    _isOpen = setOpen;
    Tweens::Kill(mark);
    if (setOpen) {
        if (!mark->IsActiveSelf())
            mark->SetLocalScale(0);
        mark->SetActive(true);
        Tweens::Scale(mark, 1, kPopSeconds).OnComplete(mark, [mark] {
            Tweens::Scale(mark, kPulseScale, kPulseSeconds).Ease(Ease::InOutSine).Loops(Tween::kEndless, Loop::Yoyo);
        });
    } else {
        Tweens::Scale(mark, 0, kPopSeconds).OnComplete(mark, [mark] { mark->SetActive(false); });
    }
}

} // namespace VornikStudio
