// A full-screen picture of one prize that the player taps away to take it: the daily reward, the quests and the free
// rewards give money bags and duck rides through it. The caller puts in the picture, opens it and leaves one listener
// on its close; the grant starts once the picture has shrunk away, and clears the listeners so that it runs once.
#pragma once

#include "framework/core/popups/base_pop_up.h"
#include "game/prelude.h"

namespace Engine {
class Image;
}

namespace Game {

class TapToClaimPopUp : public BasePopUp {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kOverlayAlpha = 0.96f;

    Ref<Image> targetRewardedSprite; // The caller's picture goes here.

    void Describe(Fields& fields) override;
    void OpenPopUp() override;
    void ClosePopUp() override;

private:
    void FadeOverlay(float to);

    Ref<Image> _grantRewardOverlay;
    Ref<Object> _targetTransforms;
};

} // namespace Game
