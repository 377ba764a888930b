// The upgrade list as a pop-up: it rises from below the screen and sinks back. Closing it, by any way, lets the opener
// report what the player did.
#pragma once

#include "engine/math/vectors.h"
#include "framework/core/popups/base_pop_up.h"

#include <optional>

namespace VornikStudio {

class UpgradePanelController;

class UpgradePopUp : public BasePopUp {
public:
    static constexpr float kTravel = 1920; // Layout units below its rest position.
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kOverlayAlpha = 0.3f;

    void Describe(Fields& fields) override;

    void Initialize(PopUpCanvas& canvas) override;
    void OpenPopUp() override;
    void ClosePopUp() override;

private:
    Ref<UpgradePanelController> _upgradePanelController;
    std::optional<Vec3> _restPosition;
};

} // namespace VornikStudio
