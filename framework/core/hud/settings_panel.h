// The settings window that the HUD's settings button opens: sound, music and vibration switches, the version, a mail
// to support with the app's details, and the privacy form where the device has a consent tool. MenuManager listens to
// it. The panel's object stays inactive until it is first displayed, and puts itself away when its window has
// finished hiding.
#pragma once

#include "framework/core/hud/panel_listeners.h"
#include "framework/core/popups/panel.h"

#include <string>

namespace Engine {
class Label;
}

namespace Platform {
class ConsentForm;
}

namespace VornikStudio {

class ActivityIndicator;
class Popup;
class SwitchToggle;

// What the support mail tells about the app, below the player's own words.
struct AppBulkInfo {
    std::string productName;
    std::string version;
    int buildNumber = 0;
    std::string sdkUserId;
    std::string vendorId;
};

class SettingsPanel : public Panel {
public:
    ISettingsPanel* listener = nullptr; // Set by MenuManager.

    Ref<SwitchToggle> audioToggle;
    Ref<SwitchToggle> musicToggle;
    Ref<SwitchToggle> vibrationToggle;
    Ref<Label> versionText;
    Ref<Popup> popup;
    Ref<Object> revokeConsentButton; // The privacy button.
    Ref<ActivityIndicator> activityIndicator;

    void Describe(Fields& fields) override;

    void Display() override;
    void Hide() override;
    void UpdateToggleStates();

    // Bound to the buttons in the scene; the switches are followed from code.
    void CloseButtonTapped();
    void OnToggleSwitch(SwitchToggle& toggle);
    void RevokeClick();
    void ContactUsClick();

    static std::string GetAppBulkInfo(const AppBulkInfo& info);
    static AppBulkInfo CurrentAppBulkInfo();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPopupDidHide();
    // The consent tool's form, when the device has one; the privacy button shows only then.
    static Platform::ConsentForm* PrivacyForm();

    bool _isUpdatingToggles = false;
};

} // namespace VornikStudio
