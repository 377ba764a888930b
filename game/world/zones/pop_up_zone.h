// Zones that cost nothing and open a window while the player stands on them: a pop-up of the pop-up canvas, the
// land's upgrade list, or the farm's upgrade door, whose doors swing open as the list comes up.
#pragma once

#include "framework/core/popups/pop_up_types.h"
#include "framework/idle/upgrades/upgrade_panel_button.h"
#include "game/world/zones/generic_drop_zone.h"

namespace Engine {
class Animator;
}

namespace Game {

class PopUpZone : public GenericDropZone {
public:
    void Describe(Fields& fields) override;

protected:
    void OnZoneUpdate(const ZoneAction& action) override;
    virtual void SendClickEvent() {} // For zones whose opening is reported.

private:
    PopUpTypes _targetPanel = PopUpTypes::RewardedItem;
};

class UpgradePopUpZone : public GenericDropZone {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnZoneUpdate(const ZoneAction& action) override;
    UpgradePanelButton* Opener() const { return _opener.Get(); }

private:
    Ref<UpgradePanelButton> _opener;
    UpgradePanelTypes _targetPanel = UpgradePanelTypes::Machine; // Which tab it stands for; the list picks its own.
};

class FarmerUpgradePopupZone : public UpgradePopUpZone {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void MakeAvailable(bool isCameraShowTarget, bool isSphereCasting) override;

    float DoorSeconds() const { return _doorSeconds; }

protected:
    void OnEnable() override;
    void OnZoneUpdate(const ZoneAction& action) override;

private:
    void SetDoorOpen(bool isOpen);

    Ref<Animator> _doorAnimator;
    float _doorSeconds = 0;
};

} // namespace Game
