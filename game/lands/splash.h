// The cover of the first seconds: the game's logo over its colours and a bar that fills while the start-up chain
// works. The chain only moves the bar's target; the map controller fades the splash out and destroys it.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace VornikStudio {
class LoadingBar;
}

namespace Engine {
class CanvasGroup;
}

namespace Game {

class Splash : public Component {
public:
    Ref<LoadingBar> loadingBar;
    Ref<CanvasGroup> canvasGroup;
    float fadeSeconds = 0.5f;

    void Describe(Fields& fields) override;

    void SetTarget(float progress);
    bool IsBarComplete() const;
    // Fades out, then calls `done` and destroys the splash's object: how start-up ends the splash.
    void FadeOutAndDestroy(std::function<void()> done = {});

    // For a layout that loads through the scene loader instead: its default scenes, and the splash's own scene
    // unloaded after the fade. Start-up uses neither.
    void StartInitialScenes();
    void Close();
};

} // namespace Game
