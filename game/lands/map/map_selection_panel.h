// The land map: a full-screen window in the persistent scene that shows one land a card at a time on a horizontal
// strip. Arrows and drags move between the cards, and the play button takes the player to the card's land through the
// map controller. It opens from a land's map button, or at start-up for a returning player when remote configuration
// asks for it, before any land is loaded.
#pragma once

#include "engine/math/color.h"
#include "framework/core/game_scenes.h"
#include "framework/core/singleton.h"
#include "game/prelude.h"

namespace Engine {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Label;
class Picture;
class Rect;
class ScrollView;
} // namespace Engine

namespace Game {

class MapSelectionPanel;
class SelectableMap;

// Runs the strip: which card is current, the arrows, the snapping after a drag and the play button's look.
class MapSelectionController {
public:
    static constexpr float kScrollSeconds = 0.5f;
    static constexpr float kSnapSeconds = 0.35f;

    // In panel order; card i of n rests at the scroll position i/(n-1). A card the remote configuration withholds
    // takes itself out.
    std::vector<Ref<SelectableMap>> selectableMaps;
    Ref<ScrollView> scrollRect;
    Ref<Button> scrollLeftButton;
    Ref<Button> scrollRightButton;
    Ref<Button> playButton;
    Ref<Button> diamondButton;
    Ref<Picture> activeSprite; // The play button's two looks.
    Ref<Picture> inactiveSprite;
    Color activeColor; // Where there are no such pictures, the button's colour says it.
    Color inactiveColor;
    Ref<Object> requirementImage; // Only ever hidden here.
    Ref<CanvasGroup> defaultPlayButtonCanvasGroup;

    void Describe(Fields& fields);

    void Initialize(MapSelectionPanel& panel);
    void OnPopUpOpen();

    void JumpToTargetSelectableMap(GameScenes gameScene);
    void ScrollToTargetSelectableMap(SelectableMap& card);
    void ScrollToClosestSelectableMap();
    void OnScrollLeftButtonClick();
    void OnScrollRightButtonClick();
    void OnPlayButtonClicked();
    void UpdateContents(float position);

    // What the cards ask of the strip.
    void PlayTargetSelectableMap();
    void SetPlayButtonState(bool isActive);
    void ActivateRequirementText();
    void DeactivateRequirementText();
    void RequestRemoval(const SelectableMap& card);

    SelectableMap* CurrentSelectableMap() const { return _current.Get(); }
    int IndexOf(const SelectableMap& card) const;
    float PositionOf(int index) const;
    // Of the cards other than the current one, the nearest to a scroll position wrapped into [0, 1); the lower on a
    // tie. So a drag always ends on another card than the one it began on.
    static int ClosestOther(float position, int count, int current);

private:
    void Select(SelectableMap& card);
    void ScrollTo(SelectableMap& card, float seconds);
    void PunchButton(Button& button) const;
    void LayOutCards();

    Ref<MapSelectionPanel> _panel;
    Ref<SelectableMap> _current;
};

class MapSelectionPanel : public Component {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kSlideSeconds = 0.65f;
    static constexpr float kSlideDistance = 1920; // Layout units to the left, from where the strip slides in.

    // True on every open and false on close: the HUD's counters step aside while the map is up.
    static Event<bool>& onShopPopupStateChanged();

    MapSelectionController mapSelectionController;
    Ref<Graphic> background;
    Ref<Rect> content;
    Ref<Button> closeButton;
    Ref<Object> panelTransform;
    Event<> onPopUpClosed;
    Event<> onPopUpOpened;

    void Describe(Fields& fields) override;

    void OpenPopUp(); // From a land's map button: slides in, with its close button.
    void Open();      // At start-up, before any land: at once, and no way out but a land.
    void ClosePopUp();
    void OnEndDrag();

    bool IsOpen() const { return _isOpen; }

private:
    void OnCreate() override;
    void Show();

    Vec2 _initialContentRect{0};
    bool _isOpen = false;
};

// Where the land map is found.
class PanelManager : public Singleton<PanelManager> {
public:
    Ref<MapSelectionPanel> mapSelectionPanel;

    void Describe(Fields& fields) override;
};

} // namespace Game
