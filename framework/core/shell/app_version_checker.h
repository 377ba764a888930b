// When a land is entered fresh, compares the installed version with remote configuration's table of versions and
// prompts a soft or a hard update; once the player runs a version with nothing newer, thanks them once. What it
// remembers between runs is in the preferences, apart from the saves, so that wiping a save does not prompt again.
#pragma once

#include "framework/core/remote/app_records.h"
#include "framework/core/singleton.h"

#include <string>
#include <vector>

namespace VornikStudio {

class BasePopUp;
class VersionUpgradePopUp;

struct UpdatePopupContainer {
    Ref<VersionUpgradePopUp> popup;
    UpdateType updateType = UpdateType::None;

    void Describe(Fields& fields);
};

class AppVersionChecker : public Component {
public:
    static constexpr std::string_view kEventId = "update";

    std::vector<UpdatePopupContainer> updatePopupContainers;
    Ref<BasePopUp> forcedUpdateThanksPopUp;
    Ref<BasePopUp> softUpdateThanksPopUp;

    void Describe(Fields& fields) override;

    // The land calls this once while it is wired, unless the player came from another land of this run.
    void CheckVersion();
    void LoadRemoteConfig();
    void ControlIsUpdated();
    void VersionCheck();
    void UpdatePopUp();

    void OpenStore();
    static void SendSkipEvent();

    VersionUpgradePopUp* ChosenPopUp() const { return _popup.Get(); }

private:
    VersionUpgradePopUp* FindPopUp(UpdateType type) const;

    std::string _currentVersion;
    std::string _selectedAppVersion;
    AppVersionGroup _selectedAppVersionGroup;
    Ref<VersionUpgradePopUp> _popup;
};

} // namespace VornikStudio
