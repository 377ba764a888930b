// The level-up window: the level reached and its money prize, which a watched rewarded ad doubles. The prize is paid
// once, by the one close that the window accepts (the window fully open) or by the ad's reward, however often either
// button is pressed while it opens, closes or waits for the ad. Whoever opens it may leave a call for when it has
// closed; the land's levels reveal the new expansion there.
#pragma once

#include "framework/core/popups/base_pop_up.h"
#include "game/prelude.h"

#include <functional>

namespace Engine {
class Label;
}

namespace Game {

class LevelProgressPopUp : public BasePopUp {
public:
    static constexpr float kScaleSeconds = 0.5f;
    static constexpr float kOverlayAlpha = 0.9f;

    void Describe(Fields& fields) override;
    void Initialize(PopUpCanvas& canvas) override;

    // Opens it for `level` with `prize` in money; `onClosed` replaces any call left before. Nothing while it is open.
    void Show(int level, int prize, std::function<void()> onClosed = {});
    void SetLevel(int level);
    void SetPrize(int money);

    void OpenPopUp() override;
    void ClosePopUp() override; // Only once fully open.

    // The double-prize button: asks for a rewarded ad, and on its reward pays twice the prize and closes.
    void AskForDoublePrize();

    bool IsOpenedTotally() const { return _isOpenedTotally; }
    int Prize() const { return _prize; }

private:
    void OnDestroy() override;
    void ClaimPrize();
    void ClaimDoublePrize();
    bool CanClaim() const { return IsOpen() && _isOpenedTotally && !_isPrizeClaimed; }

    Ref<Label> _levelText;
    Ref<Label> _givenMoneyText;
    Ref<Button> _doublePrizeButton;
    std::function<void()> _onClosed;
    std::string _eventString;
    int _prize = 0;
    bool _isOpenedTotally = false;
    bool _isPrizeClaimed = true;
    bool _isWaitingForAd = false;
};

} // namespace Game
