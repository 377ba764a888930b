// The HUD's star counter for a star player: the star total against the next level's threshold, and the level bar
// under it with "Level N" and a fill between the two thresholds. It stays hidden until the player buys the cow that
// opens it (`StarCurrencyOpener`), which is saved; a diamond player never sees it or the level bar. It steps aside
// while the shop or the prize track fills the screen, so as not to float over them.
#pragma once

#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/buildings/unlockable.h"
#include "framework/idle/hud/currency_bar.h"
#include "game/prelude.h"

namespace Engine {
class CanvasGroup;
class Slider;
} // namespace Engine

namespace VornikStudio {
class LevelProgressBar;
}

namespace Game {

class StarCurrencyBar : public CurrencyBar, public ISavableExtraData {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kFillSeconds = 0.2f;

    void Describe(Fields& fields) override;

    void TryUpdate(Currency& changed, int changeAmount) override;
    void UpdateCurrencyAmount(int amount) override;
    // How far `currentAmount` is from the current level's threshold to the next, held to [0, 1].
    static float FillRatio(int currentAmount, int currentLevel, int starCountForNextLevel);
    void SetFillAmount(int currentAmount, int currentLevel, int starCountForNextLevel);

    bool IsAvailable() const { return _isAvailable; }
    void MakeAvailable(); // Opens the bar for good.

    void SaveExtraData() override;
    void LoadExtraData() override;

    // A full-screen pop-up opened (true) or closed.
    void Fade(bool isOpen);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    bool IsShown() const;
    void ShowForVariant();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Slider> _fillImage;
    Ref<Label> _levelText;
    Ref<LevelProgressBar> _levelBar; // Its two circles show this level and the next.
    Ref<Object> _levelGroup;         // The level bar as a whole, which only a star player sees.
    std::string _saveID = "star_currency_bar_availibility";
    bool _isAvailable = false;
    bool _isBehindFullPopUp = false;
};

// On the cow whose purchase shows the star bar: once her look is chosen, the bar opens.
class StarCurrencyOpener : public Component, public IInitializedByParent {
public:
    void Initialize() override;
    void OpenStarCurrency();
};

} // namespace Game
