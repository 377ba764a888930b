/*
 * Draws the state of a zone or a progress bar onto images, labels and containers. ZoneUI passes
 * over parts that are not set, so callers need not know which markings a zone has. Both bar types
 * share Fill, which either tweens a bar or sets it at once. ProgressUI also moves its content in
 * and out and empties its bar after hiding.
 */
#include "framework/idle/zones/zone_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace VornikStudio {
namespace {

constexpr float kHopSeconds = 0.25f;
constexpr float kHopHeight = 1; // Above and below the content's parent.

Tween Fill(const Ref<Image>& bar, float progress, float duration, Ease ease) {
    if (!bar)
        return {};
    // Stopped in both cases, or an older tween would go on overwriting the new amount. A missing
    // bar or a duration of 0 yields an empty tween.
    Tweens::Kill(*bar);
    if (duration != 0)
        return Tweens::Fill(*bar, progress, duration).Ease(ease);
    bar->fillAmount = progress;
    return {};
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

} // namespace

void ZoneUI::Describe(Fields& fields) {
    fields("currencyContainer", currencyContainer)("rewardContainer", rewardContainer);
    fields("fillBarImage", fillBarImage)("interactionBarImage", interactionBarImage);
    fields("iconImage", iconImage)("lockImage", lockImage);
    fields("costText", costText)("rewardText", rewardText)("upgradeText", upgradeText);
}

void ZoneUI::ChangeInteractionBar(float progress) {
    // Zone progress may end above 1, so 1.01 is drawn as a full bar.
    if (interactionBarImage)
        interactionBarImage->fillAmount = std::min(progress, 1.0f);
}

void ZoneUI::ChangeInitialProgressBar(float progress) {
    ChangeProgressBar(progress, 0);
}

Tween ZoneUI::ChangeProgressBar(float progress, float duration) {
    return Fill(fillBarImage, progress, duration, Ease::OutQuad);
}

void ZoneUI::SetIcon(const Ref<Picture>& picture) {
    // Without a new picture the old icon stays.
    if (picture && iconImage)
        iconImage->picture = picture;
}

void ZoneUI::SetCostText(std::string text) {
    SetText(costText, std::move(text));
}

void ZoneUI::SetRewardText(std::string text) {
    SetText(rewardText, std::move(text));
}

void ZoneUI::SetUpgradeText(std::string text) {
    SetText(upgradeText, std::move(text));
}

void ZoneUI::SetLockImageActive(bool isActive) {
    if (lockImage)
        lockImage->GetObject().SetActive(isActive);
}

void ZoneUI::ShowCurrencyOnly() {
    if (currencyContainer)
        currencyContainer->SetActive(true);
    if (rewardContainer)
        rewardContainer->SetActive(false);
}

void ProgressUI::Describe(Fields& fields) {
    fields.Required("content", _content).Required("fillBarImage", _fillBarImage);
    fields.Method("Show", [this] { ShowHideUI(true); }).Method("Hide", [this] { ShowHideUI(false); });
    // The value must hold exactly a float: any_cast converts nothing and throws on an int or a
    // double.
    fields.Method("ChangeProgressBar",
                  [this](const std::any& progress) { ChangeProgressBar(std::any_cast<float>(progress), 0); });
}

Tween ProgressUI::ChangeProgressBar(float progress, float duration) {
    return Fill(_fillBarImage, progress, duration, Ease::Linear);
}

void ProgressUI::ShowHideUI(bool isActive) {
    Vec3 from = _content->LocalPosition();
    // Showing moves y from -1 to 1 and hiding from 1 to -1, while x and z are kept. The content
    // jumps to the start of its move even when it interrupts another.
    from.y = isActive ? -kHopHeight : kHopHeight;
    // A hide still under way would otherwise end by deactivating content that has just been shown.
    Tweens::Kill(*_content);
    _content->SetLocalPosition(from);
    Tween hop = Tweens::LocalMove(*_content, {from.x, -from.y, from.z}, kHopSeconds);
    if (isActive) {
        _content->SetActive(true);
        hop.Ease(Ease::OutBack);
        return;
    }
    hop.Ease(Ease::InBack).OnComplete(this, [this] {
        // Deactivated only after the move, so the way out is seen. The bar is emptied out of
        // sight, ready for the next show.
        _content->SetActive(false);
        ChangeProgressBar(0, 0);
    });
}

} // namespace VornikStudio
