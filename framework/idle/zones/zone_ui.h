// The markings of a floor zone: its price, its icon and its two bars. A zone leaves out the ones it has no use for.
#pragma once

#include "engine/scene/object.h"
#include "framework/core/prelude.h"

namespace Engine {
class Image;
class Label;
class Picture;
class Tween;
} // namespace Engine

namespace VornikStudio {

struct ZoneUI {
    static constexpr float kFillSeconds = 0.1f; // How long a bar takes to catch up with a payment.

    Ref<Object> currencyContainer;
    Ref<Object> rewardContainer;
    Ref<Image> fillBarImage;        // How much is paid.
    Ref<Image> interactionBarImage; // How long the player has waited.
    Ref<Image> iconImage;
    Ref<Image> lockImage;
    Ref<Label> costText;
    Ref<Label> rewardText;
    Ref<Label> upgradeText;

    void Describe(Fields& fields);

    void ChangeInteractionBar(float progress);
    void ChangeInitialProgressBar(float progress);
    Tween ChangeProgressBar(float progress, float duration);
    void SetIcon(const Ref<Picture>& picture);
    void SetCostText(std::string text);
    void SetRewardText(std::string text);
    void SetUpgradeText(std::string text);
    void SetLockImageActive(bool isActive);
    void ShowCurrencyOnly();
};

// A small bar that hops up over something. Content drives it through events.
class ProgressUI : public Component {
public:
    void Describe(Fields& fields) override;

    Tween ChangeProgressBar(float progress, float duration);
    void ShowHideUI(bool isActive);

private:
    Ref<Object> _content;
    Ref<Image> _fillBarImage;
};

} // namespace VornikStudio
