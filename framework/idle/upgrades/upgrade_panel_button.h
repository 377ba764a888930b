// The HUD button that opens a land's upgrade list, and the keeper of which tabs are available, which it saves in the
// extra-save dictionary. Zones open and close the list through it too. It reports opening, buying and skipping.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/popups/pop_up_types.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/upgrades/upgrade_links.h"

namespace Engine {
class Button;
}

namespace VornikStudio {

enum class UpgradePanelTypes { Machine, Cafe, Farm, Player };
ENGINE_ENUM_NAMES(UpgradePanelTypes, Machine, Cafe, Farm, Player)

namespace UpgradePanelSystem {
class UpgradePanel;
}

namespace UI {

// One tab as the opener keeps it. An opener in another scene than its pop-up leaves `updatedPanel` out, and the
// pop-up hands it the tab of the same type when it sets the opener up.
struct UpgradePanel {
    bool isAvailable = false;
    UpgradePanelTypes upgradePanelType = UpgradePanelTypes::Machine;
    Ref<UpgradePanelSystem::UpgradePanel> updatedPanel;

    void Describe(Fields& fields);
};

} // namespace UI

class UpgradePanelButton : public Component, public ISavableExtraData {
public:
    enum class ActivationPlace { Button, Zone };

    static constexpr float kShowReportDelaySeconds = 1;
    static constexpr float kAppearSeconds = 1;
    static constexpr float kPulseScale = 1.15f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kPulsePauseSeconds = 4;
    static constexpr std::string_view kButtonPlaceId = "upgrade_button";
    static constexpr std::string_view kZonePlaceId = "upgrade_zone";

    void Describe(Fields& fields) override;

    // With the pop-up's tabs, for the entries that do not name theirs. Throws for an entry that finds none.
    void Initialize(const std::vector<Ref<UpgradePanelSystem::UpgradePanel>>& tabs = {});
    void MakeAvailable();             // Pops in and pulses until the next tap.
    void MakeAvailableWithoutTween(); // Pops in.
    void StopUpgradeFeedback();
    void MakePanelAvailable(UpgradePanelTypes type);

    void OpenWithClick();
    void OpenPanel();
    void OpenFromZone();
    void ClosePanel();
    void BoughtUpgrade() { _isBoughtAnything = true; }
    void HandleEventLogic(); // When the pop-up closes, by whatever way.

    void SaveExtraData() override;
    void LoadExtraData() override;

    bool IsAvailable() const { return _isAvailable; }
    bool IsActive() const { return _isActive; }
    bool IsBoughtAnything() const { return _isBoughtAnything; }
    bool IsPanelAvailable(UpgradePanelTypes type) const;
    Object* ExclamationMark() const { return _exclamationMarkTransform.Get(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowOpener();
    void PopIn();
    std::string PulseId() const;
    void Report(std::string_view id, UpgradeReportCategory category, OfferOutcome outcome) const;
    void ReportOnce(bool& reported, std::string_view id);

    std::string _saveString;
    ActivationPlace _activationPlace = ActivationPlace::Button;
    Ref<Object> _exclamationMarkTransform;
    bool _isAvailable = false;
    std::string _upgradePopupEventID = "upgrade_pop_up";
    std::vector<UI::UpgradePanel> _upgradePanels;
    Ref<Object> _upgradePanelHolder;
    Ref<Button> _upgradePanelOpener;

    bool _isActive = false;
    bool _isOpened = false;
    bool _isOpenedFromButton = false;
    bool _isOpenedFromZone = false;
    bool _isBoughtAnything = false;
    SubscriptionId _stopFeedbackOnClick = SubscriptionId::None;
};

} // namespace VornikStudio
