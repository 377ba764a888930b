#include "game/lands/splash.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/hud/loading_bar.h"

namespace Game {

void Splash::Describe(Fields& fields) {
    fields.Required("loadingBar", loadingBar).Required("canvasGroup", canvasGroup)("fadeSeconds", fadeSeconds);
    if (fadeSeconds < 0)
        fields.Fail("fadeSeconds must not be below 0");
}

void Splash::SetTarget(float progress) {
    loadingBar->targetProgress = progress;
}

bool Splash::IsBarComplete() const {
    return loadingBar->IsComplete();
}

void Splash::FadeOutAndDestroy(std::function<void()> done) {
    Tweens::Fade(*canvasGroup, 0, fadeSeconds).OnComplete(this, [this, done = std::move(done)] {
        if (done)
            done();
        GetObject().Destroy();
    });
}

} // namespace Game
