// The prize track: a list of rows, one for each player level from the second on, whose prizes can each be claimed
// once the player's level has reached the row's. Claims are kept per prize id in the extra data, so that they hold
// through land changes and restarts. Remote configuration gives each prize its kind, amount and picture; one theme
// row's prize dresses the player and the workers in the factory look, and placeholder rows only preview what is to
// come. The window is opened from the HUD's track button, which marks that something can be claimed.
#pragma once

#include "framework/core/popups/base_pop_up.h"
#include "framework/core/remote/reward_records.h"
#include "game/features/shop/sliding_window.h"
#include "game/prelude.h"

#include <functional>
#include <map>

namespace Engine {
class Button;
class Image;
class Label;
class ParticleSystem;
class Picture;
class Rect;
class ScrollView;
} // namespace Engine

namespace Game {

class CosmeticThemeHandler;
class LevelProgressionHandler;
class PassRow;
class PassPrize;
class PassSystemPopUp;
class PassButton;

struct PassPrizeSprite {
    std::string spriteID;
    Ref<Picture> prizeSprite;

    void Describe(Fields& fields);
};

// The remote prize table and its pictures.
struct PassPrizes {
    static constexpr std::string_view kFallbackSpriteKey = "money_1";
    static constexpr int kFallbackAmount = 15;

    std::vector<PassPrizeSprite> passPrizeSpriteContainers; // The first is the picture of last resort.
    std::map<std::string, PassPrizeConfigs, std::less<>> passPrizes;

    void Describe(Fields& fields);
    void SetReference(const std::vector<PassPrizeConfigs>& configs); // A repeated id keeps its first entry.

    Ref<Picture> GetPrizeSprite(std::string_view prizeId) const;
    int GetPrizeAmount(std::string_view prizeId) const;
    DailyRewardType GetPrizeType(std::string_view prizeId) const;
};

// Lives beside every land, holds the table for the run and wires the window of each land as it starts.
class PassSystemController : public Component {
public:
    PassPrizes passPrizes;

    void Describe(Fields& fields) override;
    void Initialize();
    void OnLandStarted();
    void OpenPopUp(); // The track button's tap.

    LevelProgressionHandler* LevelHandler() const { return _levelHandler.Get(); }
    PassSystemPopUp* CurrentPopUp() const { return _currentPassSystemPopUp.Get(); }
    int PlayerLevel() const;

private:
    Ref<LevelProgressionHandler> _levelHandler;
    Ref<PassSystemPopUp> _currentPassSystemPopUp;
};

class PassSystemPopUp : public BasePopUp {
public:
    static constexpr float kOverlayAlpha = 0.3f;
    static constexpr float kScrollSeconds = 0.8f;
    static constexpr int kFirstScrolledRow = 3; // Rows above it are in view at the top already.

    static Event<bool>& onFullPopUpStateChanged();

    void Describe(Fields& fields) override;
    using BasePopUp::Initialize;
    void Initialize(PassSystemController& controller);
    void OpenPopUp() override;
    void ClosePopUp() override;

    void SetExclamationMark(int level = 0);
    void OnClaimedSomePrize() { _isClaimedAnything = true; }
    // Runs once when the window has next finished closing.
    void AddClosedCallback(PassPrize& owner, std::function<void()> callback);
    void RemoveClosedCallback(PassPrize& owner);
    void PlayClaimParticle(const Object& at);

    PassSystemController* Controller() const { return _passSystemController.Get(); }
    const std::vector<Ref<PassRow>>& Rows() const { return _rows; }
    bool IsClaimedAnything() const { return _isClaimedAnything; }
    bool IsAnyClaimable() const;
    int FirstClaimableRowIndex() const; // From the second row; -1 when none.
    float ScrollTargetFor(int rowIndex) const;

private:
    void OnDestroy() override;
    void TearDown();
    void ScrollToFirstClaimableRow();

    SlidingWindow _window;
    Ref<ScrollView> _scrollRect;
    Ref<ParticleSystem> _claimParticle;
    Ref<PassButton> _passButton;
    Ref<PassSystemController> _passSystemController;
    std::vector<Ref<PassRow>> _rows;
    std::vector<std::pair<Tracked*, std::function<void()>>> _closedCallbacks;
    bool _isClaimedAnything = false;
    bool _isWired = false;
};

// The HUD's way into the track, with the mark that tells of something to claim.
class PassButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(PassSystemController& controller); // As each land's track is wired.
    void SetExclamationMark(bool isOpen);
    bool IsMarked() const { return _isMarked; }

private:
    Ref<Button> _button;
    Ref<Object> _exclamationMark;
    Ref<PassSystemController> _controller;
    bool _isMarked = false;
};

// ---- Rows ----

class PassRow : public Component {
public:
    bool isLocked = true;

    void Describe(Fields& fields) override;
    virtual void Initialize(PassSystemPopUp& popUp);
    virtual void CheckLock(int currentLevel);
    void SetLocked(bool locked);
    virtual void OnRowOpen() {}
    virtual bool HasClaimablePrizes() const;
    virtual void TearDown();

    int Level() const { return _level; }
    const std::vector<Ref<PassPrize>>& Prizes() const { return _passPrizes; }

protected:
    virtual std::string PrizeId(int position) const;
    void TakePrizes(PassSystemPopUp& popUp);

    Ref<PassSystemPopUp> _popUp;
    std::vector<Ref<PassPrize>> _passPrizes;
    int _level = 2;
    Ref<Object> _greenStar, _fillBar;
    Ref<Label> _levelText;
};

class PlaceHolderRow : public PassRow {
public:
    void Initialize(PassSystemPopUp& popUp) override;
    void CheckLock(int) override {}
    bool HasClaimablePrizes() const override { return false; }
    void TearDown() override {}
};

// It follows the level as the other rows do: a theme row reached in play opens there and then, not at the next land.
class GrottleRow : public PassRow {
protected:
    std::string PrizeId(int position) const override;
};

// ---- Prizes ----

class PassPrize : public Component {
public:
    static constexpr std::string_view kClaimSound = "claim_subscription_prize";
    static constexpr Color kClaimedBackground{1, 1, 1, 1};

    Event<> onPrizeClaimed;

    void Describe(Fields& fields) override;

    virtual bool IsClaimable() const { return !_isLevelLocked && !_isClaimed; }
    virtual void Initialize(PassSystemPopUp& popUp, PassRow& row);
    void SetLevelLock(bool locked);
    virtual void OnClaimClicked();
    virtual void GrantPrize();
    void SetId(std::string id) { _prizeId = std::move(id); }
    virtual void LoadExtraData();
    virtual void SaveExtraData();

    const std::string& PrizeId() const { return _prizeId; }
    bool IsClaimed() const { return _isClaimed; }
    bool IsLevelLocked() const { return _isLevelLocked; }
    DailyRewardType Type() const { return _type; }
    int Amount() const { return _prizeAmount; }

protected:
    void TakeFromTable();
    void ShowClaimed(bool tweens);
    void SendClaimEvent() const;

    std::string _prizeId;
    Ref<PassSystemPopUp> _popUp;
    Ref<PassRow> _passRow;
    bool _isClaimed = false;
    bool _isLevelLocked = true;
    Ref<Button> _claimButton;
    Ref<Object> _checkmarkImage;
    Ref<Image> _backgroundImage;
    Color _lockedColor{0.85f, 0.82f, 0.8f, 1};
    int _prizeAmount = 0;
    Ref<Image> _prizeImage;
    Ref<Label> _prizeAmountText;
    DailyRewardType _type = DailyRewardType::Money;
};

class PlaceHolderPrize : public PassPrize {
public:
    bool IsClaimable() const override { return false; }
    void Initialize(PassSystemPopUp& popUp, PassRow& row) override;
    void OnClaimClicked() override {}
    void LoadExtraData() override {}
    void SaveExtraData() override {}
};

// Its picture and amount are its own; claimed, it dresses the land in the factory theme once the window has closed.
class GrottlePrize : public PassPrize {
public:
    void Initialize(PassSystemPopUp& popUp, PassRow& row) override;
    void OnClaimClicked() override;
    void GrantPrize() override;

private:
    CosmeticThemeHandler* ThemeHandler() const;
    void PutOnTheme(CosmeticThemeHandler& theme, bool withTween) const;
};

} // namespace Game
