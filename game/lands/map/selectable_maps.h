// The cards of the land map, one for each land on the strip. Each shows its land's picture and description, says
// whether the land may be entered, and answers the play button. The second and third lands' cards also let a diamond
// player prepay the gate of their land a diamond at a time: they write into the gate's own record, so that paying
// here and paying at the gate add to one price.
#pragma once

#include "engine/content/template.h"
#include "framework/core/game_scenes.h"
#include "framework/idle/economy/cost.h"
#include "framework/idle/economy/zone_records.h"
#include "game/prelude.h"
#include "services/analytics/event_parts.h"

namespace Engine {
class CanvasGroup;
class Label;
class Rect;
} // namespace Engine

namespace Game {

class MapSelectionController;
class SpendDiamond;

class SelectableMap : public Component {
public:
    enum class State { Unlocked, Locked, Unavailable };

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kPunchSeconds = 0.5f;

    Ref<Object> mapImage; // The picture, which grows as its card comes into the middle.
    Ref<Rect> rectTransform;
    Ref<Label> selectableMapDescription;
    Ref<Label> lockDescriptionText;
    Ref<CanvasGroup> lockDescriptionCanvasGroup;
    std::string lockDescriptionString;
    GameScenes targetGameScene = GameScenes::Null;
    std::string mapDescription;
    std::string eventID; // Its key in analytics and in remote configuration.

    void Describe(Fields& fields) override;

    virtual void Initialize(MapSelectionController& controller);
    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;
    virtual void CheckState() {}
    virtual void SetState(State /*state*/) {}
    virtual void OnPlayButtonClicked() = 0;

    void SetBaseImageScale(float scale);
    void SendSuccessfulEntranceEvent() const { SendMapEvent(EventOutcome::No_Level); }
    void SendMapEvent(EventOutcome outcome) const;

protected:
    MapSelectionController& Controller() const { return *_controller; }
    void StopPictureTweens() const;
    void FadeLockText(float alpha) const;
    // The look of a land that cannot be entered, and the answer to play on it.
    void ShowLocked() const;
    void RefuseToPlay() const;

private:
    MapSelectionController* _controller = nullptr;
};

class MelvralandMap : public SelectableMap {
public:
    void OnSelected() override;
    void OnDeselected() override {}
    void OnPlayButtonClicked() override;
};

class LockedMap : public SelectableMap {
public:
    void OnSelected() override;
    void OnDeselected() override;
    void OnPlayButtonClicked() override { RefuseToPlay(); }
};

// A land behind a gate that a diamond player pays for. The gate's record, not this card, holds what is paid.
class DiamondGateMap : public SelectableMap {
public:
    static constexpr std::string_view kSpentOnButtonKey = "spend_diamond_on_button"; // Shared by every such card.
    static constexpr int kSpentDiamondIcons = 10;

    Ref<ZoneData> diamondDropZone; // The gate of this card's land.
    Ref<CanvasGroup> diamondButtonCanvasGroup;
    Ref<Label> diamondButtonText;
    Template<Game::SpendDiamond> spendDiamond; // Little diamonds that burst from the button at each diamond paid,
    Ref<Object> spendDiamondParent;            // on this layer.

    void Describe(Fields& fields) override;

    void OnDeselected() override;
    void OnPlayButtonClicked() override;

    // A diamond into the gate's price; never the last one, which the gate itself takes.
    void SpendDiamond();
    int RemainingPrice() const { return cost.amount - cost.paidAmount; }

    Cost cost;
    MoneyDropZoneData moneyDropZoneData;

protected:
    virtual bool IsOpened() const = 0;
    // Reads what was paid and hooks the diamond button up.
    void PrepareGate();
    // Play for an opened land; otherwise how it may be opened, for either kind of player.
    void ShowOpenedOrClosed();
    void ShowClosed();
    void RefreshPrice() const;

private:
    void SaveGate();
    void BurstDiamonds(const Object& from) const;

    bool _isShowEventSent = false;
    bool _isClickEventSent = false;
    int _spentDiamondCount = 0;
};

class PlommilandMap : public DiamondGateMap {
public:
    void OnSelected() override;

protected:
    bool IsOpened() const override;
};

class CrundalandMap : public DiamondGateMap {
public:
    void OnSelected() override;
    void OnPlayButtonClicked() override;

protected:
    bool IsOpened() const override;
};

} // namespace Game
