// A modal window registered with the land's PopUpCanvas, which finds it by its kind. Its content scales in and out.
// A subclass that animates differently calls `MarkOpen` and `MarkClosed` itself.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/popups/pop_up_types.h"
#include "framework/core/prelude.h"

#include <string>

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace VornikStudio {

class PopUpCanvas;

class BasePopUp : public Component {
public:
    // When the opening or closing animation has ended.
    Event<> onPopUpOpened;
    Event<> onPopUpClosed;

    void Describe(Fields& fields) override;

    virtual void Initialize(PopUpCanvas& canvas);
    virtual void OpenPopUp();
    virtual void ClosePopUp();

    PopUpTypes Type() const { return _popUpType; }
    bool IsOpen() const { return _isOpen; }
    // The scene of the one land that this pop-up serves, where the canvas beside every land holds one for each land;
    // empty for a pop-up that serves whichever scene it is in.
    const std::string& Land() const { return _land; }

protected:
    // Both report the change to every listener, and are false when there was none.
    bool MarkOpen();
    bool MarkClosed();
    void FinishClosing();

    Ref<Object> _popUpTransform;
    Ref<Button> _closeButton;
    Ref<Image> _overlayImage;
    Ref<PopUpCanvas> _popUpCanvas;

private:
    PopUpTypes _popUpType = PopUpTypes::RewardedItem;
    std::string _land;
    bool _isOpen = false;
};

} // namespace VornikStudio
