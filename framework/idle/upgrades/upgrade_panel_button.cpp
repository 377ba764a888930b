/*
 * Looks after the button that opens the upgrade pop-up: whether it and each tab are available, how
 * it appears, and what is reported and saved. Initialize pairs each entry with its tab and then
 * applies the availability flags, which may have been loaded or changed earlier. A tap and a zone
 * both open through OpenPanel and leave behind the place they opened from. HandleEventLogic uses
 * that place, and whether anything was bought, for its reports once the pop-up has closed.
 */
#include "framework/idle/upgrades/upgrade_panel_button.h"

#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/idle/upgrades/character_hire_view.h"
#include "framework/idle/upgrades/upgrade_panel.h"
#include "framework/idle/upgrades/upgrade_views.h"

#include <fmt/format.h>

namespace VornikStudio {

// An entry of the opener's list, not the tab itself: it joins a tab type and its availability to
// the UpgradePanelSystem::UpgradePanel that shows it.
void UI::UpgradePanel::Describe(Fields& fields) {
    fields("isAvailable", isAvailable)("upgradePanelType", upgradePanelType)("updatedPanel", updatedPanel);
}

void UpgradePanelButton::Describe(Fields& fields) {
    fields("saveString", _saveString)("exclamationMarkTransform", _exclamationMarkTransform);
    fields("isAvailable", _isAvailable)("upgradePopupEventID", _upgradePopupEventID);
    fields("upgradePanels", _upgradePanels)("upgradePanelHolder", _upgradePanelHolder);
    fields.Required("upgradePanelOpener", _upgradePanelOpener);
    fields.Status("isActive", _isActive).Status("isBoughtAnything", _isBoughtAnything);
    fields.Method("OpenWithClick", [this] { OpenWithClick(); });
    fields.Method("OpenFromZone", [this] { OpenFromZone(); });
    fields.Method("ClosePanel", [this] { ClosePanel(); });
    fields.Method("MakeAvailable", [this] { MakeAvailable(); });
    // With a key "land", tab 1 is saved under "land1", which would overwrite the flag of another
    // opener whose key is "land1". The cast is needed because isdigit is undefined for negative
    // characters.
    if (!_saveString.empty() && std::isdigit(static_cast<unsigned char>(_saveString.back())))
        fields.Fail("saveString: must not end in a digit, since the tabs are saved under it followed by their number");
}

// Life

void UpgradePanelButton::OnCreate() {
    // The opener's tap is the button's own business, so it is bound here and not left to each scene.
    if (_upgradePanelOpener)
        _upgradePanelOpener->onClick.Subscribe(this, &UpgradePanelButton::OpenWithClick);
}

void UpgradePanelButton::OnEnable() {
    ShowOpener();
    // These events belong to a kind of row and not to one row, so a purchase in any hire or
    // upgrade row arrives here while the button is enabled.
    CharacterHireView::onIdleViewBuySuccess().Subscribe(this, &UpgradePanelButton::BoughtUpgrade);
    CharacterUpgradeView::onIdleViewBuySuccess().Subscribe(this, &UpgradePanelButton::BoughtUpgrade);
}

void UpgradePanelButton::OnDisable() {
    CharacterHireView::onIdleViewBuySuccess().Unsubscribe(this);
    CharacterUpgradeView::onIdleViewBuySuccess().Unsubscribe(this);
}

void UpgradePanelButton::Initialize(const std::vector<Ref<UpgradePanelSystem::UpgradePanel>>& tabs) {
    if (_saveString.empty())
        throw std::invalid_argument(
            fmt::format("{}: UpgradePanelButton.saveString: each land needs a key of its own", GetObject().Path()));
    for (UI::UpgradePanel& entry : _upgradePanels) {
        // A tab set by the designer or found by an earlier run is kept, which makes a second
        // Initialize harmless to the pairs.
        if (entry.updatedPanel)
            continue;
        const auto tab = std::ranges::find_if(tabs, [&entry](const Ref<UpgradePanelSystem::UpgradePanel>& candidate) {
            return candidate && candidate->UpgradePanelType() == entry.upgradePanelType;
        });
        // Stopping here is what lets the last loop use updatedPanel without a check.
        if (tab == tabs.end())
            throw std::invalid_argument(fmt::format("{}: UpgradePanelButton.upgradePanels: no tab of the type {}",
                                                    GetObject().Path(), NameOf(entry.upgradePanelType)));
        entry.updatedPanel = *tab;
    }
    ShowOpener();
    // Availability is tested when the delay ends, so an opener that appears meanwhile is still
    // reported. Unscaled time keeps a paused game from holding the report back.
    Tweens::Delay(this, kShowReportDelaySeconds, [this] {
        if (!_isAvailable)
            return;
        Report(_upgradePopupEventID, UpgradeReportCategory::Offer, OfferOutcome::Show);
        Report(kButtonPlaceId, UpgradeReportCategory::Offer, OfferOutcome::Show);
    }).Unscaled();
    // Hands the tabs the flags that were kept while there was no tab to tell.
    for (const UI::UpgradePanel& entry : _upgradePanels)
        entry.updatedPanel->SetAvailability(entry.isAvailable);
}

void UpgradePanelButton::ShowOpener() {
    _upgradePanelOpener->GetObject().SetActive(_isAvailable);
}

// Becoming available

void UpgradePanelButton::PopIn() {
    // Leaves the opener active but at scale 0, so the caller must start the growth. Old tweens are
    // ended first, or they would overwrite that scale.
    _isAvailable = true;
    Object& opener = _upgradePanelOpener->GetObject();
    opener.SetActive(true);
    Tweens::Kill(&opener);
    opener.SetLocalScale(0);
}

// MakeAvailable and StopUpgradeFeedback must build the same text, or the endless pulse could not
// be found and ended.
std::string UpgradePanelButton::PulseId() const {
    return fmt::format("upgrade-opener-{}", Id());
}

void UpgradePanelButton::MakeAvailable() {
    PopIn();
    Object* opener = &_upgradePanelOpener->GetObject();
    // The pulse waits for the growth to finish, since both drive the same scale.
    Tweens::Scale(opener, 1, kAppearSeconds).Ease(Ease::OutBack).OnComplete(this, [this, opener] {
        Tweens::Sequence(opener)
            .Append(Tweens::Scale(opener, kPulseScale, kPulseSeconds))
            .Append(Tweens::Scale(opener, 1, kPulseSeconds))
            .AppendInterval(kPulsePauseSeconds)
            .Loops(Tween::kEndless)
            .Id(PulseId());
    });
    // Called twice, this replaces the earlier subscription, so one StopUpgradeFeedback is enough
    // to remove it.
    _upgradePanelOpener->onClick.Unsubscribe(_stopFeedbackOnClick);
    _stopFeedbackOnClick = _upgradePanelOpener->onClick.Subscribe(this, &UpgradePanelButton::StopUpgradeFeedback);
}

// Appears with the same growth but no pulse, so there is no feedback for the first tap to stop.
void UpgradePanelButton::MakeAvailableWithoutTween() {
    PopIn();
    Tweens::Scale(&_upgradePanelOpener->GetObject(), 1, kAppearSeconds).Ease(Ease::OutBack);
}

void UpgradePanelButton::StopUpgradeFeedback() {
    Object& opener = _upgradePanelOpener->GetObject();
    // The pulse is ended by its id and a growth still under way by its object. Only then is the
    // scale set, so a tap in the middle of either leaves the opener at full size.
    Tweens::KillId(PulseId());
    Tweens::Kill(&opener);
    opener.SetLocalScale(1);
    // The stored id is cleared as it is used, so a later call does not try to remove the same
    // subscription again.
    _upgradePanelOpener->onClick.Unsubscribe(std::exchange(_stopFeedbackOnClick, SubscriptionId::None));
}

void UpgradePanelButton::MakePanelAvailable(UpgradePanelTypes type) {
    for (UI::UpgradePanel& entry : _upgradePanels) {
        // The search goes on after a match, so several entries of one type all open.
        if (entry.upgradePanelType != type)
            continue;
        entry.isAvailable = true;
        if (entry.updatedPanel) // Until the pop-up has set the opener up, the flag alone is kept.
            entry.updatedPanel->SetAvailability(true);
    }
}

bool UpgradePanelButton::IsPanelAvailable(UpgradePanelTypes type) const {
    return std::ranges::any_of(_upgradePanels, [type](const UI::UpgradePanel& entry) {
        return entry.upgradePanelType == type && entry.isAvailable;
    });
}

// Opening and closing

void UpgradePanelButton::OpenWithClick() {
    // OpenPanel reports the first opening of the pop-up as such; the report below is for the
    // button as the place. Each has its own flag, so a first visit by zone does not use up the
    // button's report.
    OpenPanel();
    _activationPlace = ActivationPlace::Button;
    ReportOnce(_isOpenedFromButton, kButtonPlaceId);
}

void UpgradePanelButton::OpenPanel() {
    if (const Ref<PopUpCanvas> canvas = PopUpCanvas::Instance())
        canvas->OpenPopUpWithoutOverlay(PopUpTypes::Upgrade);
    _isActive = true;
    ReportOnce(_isOpened, _upgradePopupEventID);
}

void UpgradePanelButton::OpenFromZone() {
    // Entering the zone while the pop-up is open must not replace the place it was really opened
    // from.
    if (_isActive)
        return;
    OpenPanel();
    _activationPlace = ActivationPlace::Zone;
    ReportOnce(_isOpenedFromZone, kZonePlaceId);
}

void UpgradePanelButton::ClosePanel() {
    if (const Ref<PopUpCanvas> canvas = PopUpCanvas::Instance())
        canvas->ClosePopUp(PopUpTypes::Upgrade);
    // Cleared even without a canvas, so that the zone can open the pop-up again.
    _isActive = false;
}

void UpgradePanelButton::HandleEventLogic() {
    // However the pop-up closed, it is closed: the next zone visit must be able to open it again.
    _isActive = false;
    // Anything not opened from the zone counts as opened by the button.
    const std::string_view place = _activationPlace == ActivationPlace::Zone ? kZonePlaceId : kButtonPlaceId;
    // Both branches close the current offer for the pop-up and for the place, then report Show for
    // each, as the next offer stands from now on. Show must stay after the closing outcome of the
    // same id. A visit with a purchase sends one report more, under the category of the place.
    if (_isBoughtAnything) {
        const UpgradeReportCategory opener =
            _activationPlace == ActivationPlace::Zone ? UpgradeReportCategory::Zone : UpgradeReportCategory::Button;
        Report(_upgradePopupEventID, UpgradeReportCategory::Offer, OfferOutcome::No_Level);
        Report(place, UpgradeReportCategory::Offer, OfferOutcome::No_Level);
        Report(_upgradePopupEventID, opener, OfferOutcome::No_Level);
        Report(place, UpgradeReportCategory::Offer, OfferOutcome::Show);
        Report(_upgradePopupEventID, UpgradeReportCategory::Offer, OfferOutcome::Show);
    } else {
        Report(_upgradePopupEventID, UpgradeReportCategory::Offer, OfferOutcome::Skip);
        Report(_upgradePopupEventID, UpgradeReportCategory::Offer, OfferOutcome::Show);
        Report(place, UpgradeReportCategory::Offer, OfferOutcome::Skip);
        Report(place, UpgradeReportCategory::Offer, OfferOutcome::Show);
    }
    // Reset last, so that the next visit is judged by its own purchases.
    _isBoughtAnything = false;
}

void UpgradePanelButton::Report(std::string_view id, UpgradeReportCategory category, OfferOutcome outcome) const {
    Shared<UpgradeLinks>().onPopUpReport(std::string(id), category, outcome);
}

// The flag is the caller's and is set here: the first call reports a click, later calls with the
// same flag do nothing.
void UpgradePanelButton::ReportOnce(bool& reported, std::string_view id) {
    if (!std::exchange(reported, true))
        Report(id, UpgradeReportCategory::Offer, OfferOutcome::Click);
}

// Saved availability

void UpgradePanelButton::SaveExtraData() {
    ExtraDataHandler& extra = Shared<ExtraDataHandler>();
    extra.SaveExtraData(_saveString, _isAvailable);
    // With the key "land" the opener is saved as "land" and its tabs as "land0", "land1" and so
    // on. A tab is known by its place alone, so reordering the list would give saved flags to
    // other tabs.
    for (std::size_t index = 0; index < _upgradePanels.size(); ++index)
        extra.SaveExtraData(fmt::format("{}{}", _saveString, index), _upgradePanels[index].isAvailable);
}

void UpgradePanelButton::LoadExtraData() {
    const ExtraDataHandler& extra = Shared<ExtraDataHandler>();
    const std::optional<bool> isAvailable = extra.LoadExtraData<bool>(_saveString);
    // With nothing saved, the designer's flags stand.
    if (!isAvailable)
        return;
    // Only flags change here; Initialize passes them on to the opener and the tabs.
    _isAvailable = *isAvailable;
    for (std::size_t index = 0; index < _upgradePanels.size(); ++index) {
        const std::optional<bool> tab = extra.LoadExtraData<bool>(fmt::format("{}{}", _saveString, index));
        // Tabs are saved without gaps, so the first missing one ends the list. After a save with
        // two tabs, a third added since keeps the designer's flag.
        if (!tab)
            break;
        _upgradePanels[index].isAvailable = *tab;
    }
}

} // namespace VornikStudio
