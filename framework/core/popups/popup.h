// The framework's own animated window, which the settings panel shows. Unlike a BasePopUp it is not registered with
// the land's canvas, but it reports itself on the same state event, so it counts as an open pop-up while it shows.
// It animates on the real clock, so it works while the game is paused.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "engine/tweens/ease.h"
#include "framework/core/prelude.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace VornikStudio {

class Popup : public Component {
public:
    enum class State { Hidden, Showing };

    Ref<Image> overlay;
    Ref<Object> popupContent;
    Ref<Button> closeButton;
    Ref<Button> rewardButton;
    Ref<Button> freeButton;
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> timerText;
    float showDuration = 0.5f;
    float hideDuration = 0.35f;
    float showAlpha = 0.4f; // Of the overlay.
    Engine::Ease showEase = Engine::Ease::OutBack;
    Engine::Ease hideEase = Engine::Ease::InBack;
    std::vector<Ref<Object>> openObjects; // Shown with the window; an animated hide hides them.

    Event<> onWillShow;
    Event<> onDidShow;
    Event<> onWillHide;
    Event<> onDidHide;

    void Describe(Fields& fields) override;

    State GetState() const { return _state; }
    virtual void Show();
    virtual void Hide() { Hide(true); }
    void Show(bool animated);
    void Hide(bool animated);

    void SetTitleAndDescription(std::string title, std::string description);
    void SetTimer(std::string text);
    void SetButtonsActivity(bool useRewarded);
    void CloseButtonClick() { Hide(); }
    // For buttons bound in content.
    void HideReward() { Hide(false); }
    void HideNew(bool animated) { Hide(animated); }
    void HideRewardAnimated() { Hide(true); }
    void ShowReward() {}

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void FinishHiding();

    State _state = State::Hidden;
    Vec3 _initialScale{1};
};
ENGINE_ENUM_NAMES(Popup::State, Hidden, Showing)

} // namespace VornikStudio
