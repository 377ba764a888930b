// Inside the upgrade pop-up: its tabs, its close button and the exclamation marks. The marks are worked out again when
// money changes, after a hire or a character level is bought, and when the player's level changes.
#pragma once

#include "engine/scene/component.h"
#include "framework/idle/upgrades/exclamation_mark.h"

namespace Engine {
class Button;
}

namespace VornikStudio {

class Currency;
class UpgradePanelButton;
class UpgradePopUp;

namespace UpgradePanelSystem {
class UpgradePanel;
}

class UpgradePanelController : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(UpgradePopUp& popUp);
    void DestroyedByScene(); // Ends every subscription before the land is left.

    void CheckUpgrades();
    void CheckLevel(int /*level*/) { CheckUpgrades(); }
    virtual void TryUpdate(Currency& currency, int changeAmount);

    bool IsUpgradeAvailable();
    void ActivateExclamationMarks();
    void SetExclamationMark(bool setOpen);
    void SetOtherDeactive(const UpgradePanelSystem::UpgradePanel& selected);

    const std::vector<Ref<UpgradePanelSystem::UpgradePanel>>& Panels() const { return _upgradePanels; }
    UpgradePanelButton* Opener() const { return _upgradePanelButton.Get(); }

private:
    std::vector<Ref<UpgradePanelSystem::UpgradePanel>> _upgradePanels;
    Ref<Button> _closeButton;
    Ref<UpgradePanelButton> _upgradePanelButton;
    Ref<Currency> _moneyCurrency;
    ExclamationMarkTween _openerMark;
};

} // namespace VornikStudio
