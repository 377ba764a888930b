// The prize window: the picture and title of the prize whose zone filled, what it gives, and how to take it. A free
// taste, once per kind, is offered alone; otherwise a rewarded ad or tickets. The prize is granted at the take, as the
// window starts to close, and a window grants at most one prize however often it was tapped.
#pragma once

#include "engine/math/color.h"
#include "framework/core/popups/base_pop_up.h"
#include "game/features/prizes/rewarded_records.h"
#include "game/prelude.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Label;
} // namespace Engine

namespace Game {

class IRewardObject;
class TicketManager;

struct RewardAnimationSpriteContainer {
    RewardedImageAnimationType animationType = RewardedImageAnimationType::Money1;
    Ref<Object> targetSprite;
    Ref<Animator> targetAnimator;

    void Describe(Fields& fields);
};

class RewardPopUp : public BasePopUp {
public:
    static constexpr float kElementSeconds = 0.5f;
    static constexpr float kCircleDegreesPerSecond = 90;

    std::vector<RewardAnimationSpriteContainer> rewardedAnimationContainer;

    void Describe(Fields& fields) override;

    void Initialize(PopUpCanvas& canvas) override;
    void FillData(IRewardObject& prize);
    void OpenPopUp() override;
    void ClosePopUp() override;

    const RewardedContainer* CurrentContainer() const { return _currentRewardedContainer; }
    std::string_view AnimationId() const { return _animationID; }
    // The text that the window shows for a prize: its description, or one by family.
    static std::string Explanation(const std::string& description, float value, RewardedFamily family);

private:
    void OnDestroy() override;
    void OpenPopUpElements();
    void SendSkipEvent();
    void ShowGroups(bool isTrial);
    void FillDuration(int seconds);
    void Take(IRewardObject& prize); // Closes, then grants.
    void ShowTickets(IRewardObject& prize);
    std::vector<Object*> Elements() const;

    Ref<Object> _rotatingCircle;
    Ref<Object> _durationImage;
    Ref<Label> _durationText;
    Ref<Label> _titleText;
    Ref<Label> _explanationText;
    Ref<Button> _trialButton;
    Ref<Button> _watchAdButton;
    Ref<Button> _buyWithTicketButton;
    Ref<Label> _requiredTicketText;
    Color _unavailableColor{0.6f, 0.6f, 0.6f, 1};
    Color _availableColor{1, 1, 1, 1};
    Ref<Animator> _animator;
    std::string _animationID;
    bool _isShowingDuration = false;
    const RewardedContainer* _currentRewardedContainer = nullptr;
};

} // namespace Game
