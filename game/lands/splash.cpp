/*
 * Drives the start-up cover: callers move the bar's target, poll whether the bar has filled and
 * then end the cover with a fade. There are two endings: FadeOutAndDestroy removes the splash's
 * object, while Close unloads the splash scene. Both wait for the fade tween to complete before
 * anything is taken down.
 */
#include "game/lands/splash.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/hud/loading_bar.h"
#include "framework/core/remote/app_services_manager.h"
#include "game/lands/scene_loader.h"

namespace Game {

void Splash::Describe(Fields& fields) {
    fields.Required("loadingBar", loadingBar).Required("canvasGroup", canvasGroup)("fadeSeconds", fadeSeconds);
    if (fadeSeconds < 0)
        fields.Fail("fadeSeconds must not be below 0");
    fields.Method("StartInitialScenes", [this] { StartInitialScenes(); });
    fields.Method("Close", [this] { Close(); });
}

void Splash::SetTarget(float progress) {
    loadingBar->targetProgress = progress;
}

bool Splash::IsBarComplete() const {
    return loadingBar->IsComplete();
}

void Splash::FadeOutAndDestroy(std::function<void()> done) {
    Tweens::Fade(*canvasGroup, 0, fadeSeconds).OnComplete(this, [this, done = std::move(done)] {
        // The callback runs first, while the splash still exists, and the object goes afterwards.
        // An empty callback is skipped, since calling an empty std::function throws.
        if (done)
            done();
        GetObject().Destroy();
    });
}

void Splash::StartInitialScenes() {
    AppServicesManager::OnRemoteConfigReady().Unsubscribe(this);
    SceneLoader::StartDefaultScenes([](float, bool) {});
}

void Splash::Close() {
    Tweens::Fade(*canvasGroup, 0, fadeSeconds).OnComplete(this, [] {
        SceneLoader::UnloadSceneAsync(std::string(NameOf(DefaultSceneNames::Splash)));
    });
}

} // namespace Game
