// The land's register of pop-ups and the overlay that dims the land behind them. Features open pop-ups by kind and ask
// whether any is open. The land calls `SetReference` when it is created and `Initialize` while it is wired.
#pragma once

#include "framework/core/popups/pop_up_types.h"
#include "framework/core/singleton.h"

#include <string_view>

namespace Engine {
class Image;
}

namespace VornikStudio {

class BasePopUp;

class PopUpCanvas : public Singleton<PopUpCanvas> {
public:
    static constexpr float kDefaultOverlayAlpha = 0.7f;

    // (is open, the pop-up's id). The canvas subscribes first, so later listeners see it up to date.
    static Event<bool, int>& onPopUpStateChange();
    // (is any pop-up open), after the canvas has taken in each state change, and false when a land's canvas ends.
    // The ads hold their interstitials back on it.
    static Event<bool>& onAnyPopUpOpenChange();

    // The layer above the pop-ups, and its dimming, for whatever must stand out over one.
    Ref<Object> frontCanvas;
    Ref<Image> frontCanvasOverlay;

    void Describe(Fields& fields) override;

    // Takes in its pop-ups, leaving out those that serve another land than the scene `land`.
    void SetReference(std::string_view land = {});
    void Initialize();

    bool IsAnyPopUpOpen() const { return !_openPopups.empty(); }
    BasePopUp* GetPopUp(PopUpTypes type) const;

    // Closes the others and dims the land.
    void OpenPopUp(PopUpTypes type, float overlayRatio = kDefaultOverlayAlpha);
    // Leaves the others and the overlay as they are.
    void OpenPopUpWithoutOverlay(PopUpTypes type);
    void OpenPopUp(PopUpTypes, bool) = delete; // A flag must not pass for an opacity.

    void ClosePopUp(BasePopUp& popUp);
    void ClosePopUp(PopUpTypes type); // Closes every kind, and the overlay.
    void CloseAllPopups() { CloseAllPopupsExceptOne(nullptr); }
    void CloseAllPopupsExceptOne(const BasePopUp* popUp);

    void OpenOverlay(float ratio);
    void CloseOverlay();

private:
    void OnDestroy() override;
    BasePopUp* ExpectPopUp(PopUpTypes type) const;
    void UpdateOpenPopups(bool isOpen, int instanceId);

    Ref<Image> _overlayImage;
    std::vector<Ref<BasePopUp>> _popUps;
    std::vector<int> _openPopups;
};

} // namespace VornikStudio
