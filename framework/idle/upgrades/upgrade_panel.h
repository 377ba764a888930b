// One tab of the upgrade list: a header, an outline that marks it selected, and a row of upgrade rows that scrolls
// sideways. Tapping its background selects it and hides the others; its mark shows when one of its rows is affordable.
#pragma once

#include "engine/scene/component.h"
#include "framework/idle/upgrades/exclamation_mark.h"
#include "framework/idle/upgrades/upgrade_panel_button.h"

namespace Engine {
class Button;
class Image;
class ScrollView;
} // namespace Engine

namespace VornikStudio {

class UpgradePanelController;

namespace UpgradePanelSystem {

class UpgradePanel : public Component, public IUpgradeExclamation {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kHeaderRise = 30;         // Layout units.
    static constexpr float kRowDelaySeconds = 0.05f; // Between one row's growth and the next's.

    void Describe(Fields& fields) override;

    void Initialize();
    void SetAvailability(bool isAvailable);
    void SetAsLastChild(); // Selects the tab.
    void Deactivate();
    void SetExclamationMark(bool setOpen);
    bool IsActive() const { return _isActive; }
    // The kind of tab, by which an opener that cannot name the tab itself finds it.
    std::optional<UpgradePanelTypes> UpgradePanelType() const { return _upgradePanelType; }

    // IUpgradeExclamation
    bool IsReadyToActivateCheckmark() const override { return _isReadyToActivateCheckmark; }
    void SetReadyToActivateCheckmark(bool isReady) override { _isReadyToActivateCheckmark = isReady; }
    Object* ExclamationMark() const override { return _exclamationMarkTransform.Get(); }
    bool IsUpgradeAvailable() override;
    void TryActivateUpgradeExclamation() override;

private:
    void OnEnable() override;
    void OnStart() override;
    void ScrollToStart();
    void ShowSelected(bool selected);
    void DrawAboveSiblings();

    Ref<ScrollView> _scrollRect;
    Ref<Image> _backgroundOutline;
    Ref<Image> _headerChocolate;
    Ref<Button> _background;
    Ref<UpgradePanelController> _upgradePanelController;
    std::vector<Ref<Object>> _upgradeViews;
    Ref<Object> _exclamationMarkTransform;
    std::optional<UpgradePanelTypes> _upgradePanelType;

    bool _isActive = false;
    bool _isInitialized = false;
    bool _isReadyToActivateCheckmark = false;
    Vec3 _initialChocoPos{0};
    std::vector<IUpgradeExclamation*> _upgradeViewInterfaces; // Owned by components below the tab.
    ExclamationMarkTween _mark;
};

// Marks the row that the player-upgrade tutorial points at.
class TutorialTarget : public Component {};

} // namespace UpgradePanelSystem
} // namespace VornikStudio
