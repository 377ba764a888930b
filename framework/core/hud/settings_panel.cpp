/*
 * Shows the player's saved sound, music and vibration settings, stores changes to them, and offers
 * the consent form and a support e-mail. Opening refreshes the toggles, activates the object and
 * then shows the popup; closing runs the other way, with the object switched off only after the
 * popup reports that it has hidden. A flag separates toggle changes made by the code from those
 * made by the player. The close button leaves the hiding to the listener.
 */
#include "framework/core/hud/settings_panel.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/hud/activity_indicator.h"
#include "framework/core/hud/switch_toggle.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/popups/popup.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/shell/shell_analytics.h"
#include "framework/core/utilities/url_handler.h"
#include "platform/app_info.h"
#include "platform/consent.h"
#include "platform/host.h"

#include <fmt/format.h>

namespace VornikStudio {

// Parts the player's own message from the details that support needs.
constexpr std::string_view kInfoMarker = "---DO NOT CHANGE INFO BELOW---";

void SettingsPanel::Describe(Fields& fields) {
    fields.Required("audioToggle", audioToggle)
        .Required("musicToggle", musicToggle)("vibrationToggle", vibrationToggle);
    fields("versionText", versionText).Required("popup", popup)("revokeConsentButton", revokeConsentButton);
    fields("activityIndicator", activityIndicator);
    fields.Method("CloseButtonTapped", [this] { CloseButtonTapped(); })
        .Method("RevokeClick", [this] { RevokeClick(); })
        .Method("ContactUsClick", [this] { ContactUsClick(); });
}

void SettingsPanel::OnCreate() {
    for (SwitchToggle* toggle : {audioToggle.Get(), musicToggle.Get(), vibrationToggle.Get()}) {
        // A toggle that is not set, or has no inner control yet, is skipped, so it never reports
        // changes to this panel.
        if (!toggle || !toggle->GetToggle())
            continue;
        // The event's bool is dropped; the handler gets the toggle itself and reads the state from
        // it.
        toggle->GetToggle()->onValueChanged.Subscribe(this, [this, toggle](bool) { OnToggleSwitch(*toggle); });
    }
    UpdateToggleStates();
}

void SettingsPanel::OnStart() {
    if (versionText)
        versionText->SetText("Version " + AppSettings::Current().app.version);
    // The popup is required and used without a check. This subscription is what switches the
    // object off at the end of Hide.
    popup->onDidHide.Subscribe(this, [this] { OnPopupDidHide(); });
    Panel::OnStart();
}

void SettingsPanel::OnDestroy() {
    // The toggles are separate objects that may outlive the panel, and their callbacks capture it.
    for (SwitchToggle* toggle : {audioToggle.Get(), musicToggle.Get(), vibrationToggle.Get()})
        if (toggle && toggle->GetToggle())
            toggle->GetToggle()->onValueChanged.Unsubscribe(this);
}

void SettingsPanel::UpdateToggleStates() {
    const Ref<PersistManager> persist = PersistManager::Instance();
    // With no saved state to read, the toggles stay as the scene has them.
    if (!persist)
        return;
    // Showing the saved state is not the player switching.
    _isUpdatingToggles = true;
    const auto show = [](const Ref<SwitchToggle>& toggle, bool isOn) {
        if (toggle)
            toggle->SetOn(isOn);
    };
    show(audioToggle, persist->SoundsEnabled());
    show(musicToggle, persist->MusicEnabled());
    show(vibrationToggle, persist->HapticsEnabled());
    // Must be reset after the last toggle is set; left on, it would make OnToggleSwitch ignore the
    // player.
    _isUpdatingToggles = false;
}

void SettingsPanel::Display() {
    // Read again at each opening, since the settings may have changed elsewhere since the last
    // one.
    UpdateToggleStates();
    // Active before the popup shows, and what Hide tests to know whether there is a popup to hide.
    GetObject().SetActive(true);
    popup->Show();
    // Checked at each opening because the consent tool may become available later than the panel.
    if (revokeConsentButton)
        revokeConsentButton->SetActive(PrivacyForm() != nullptr);
}

void SettingsPanel::Hide() {
    // Before the first display the popup has never been created, and there is nothing to hide.
    if (GetObject().IsActiveSelf())
        popup->Hide();
}

void SettingsPanel::OnPopupDidHide() {
    // Waits for the popup's own event instead of acting in Hide, so that the popup is not cut off
    // while it closes.
    GetObject().SetActive(false);
}

void SettingsPanel::CloseButtonTapped() {
    // Comes before the event below. MenuManager answers by hiding this panel and bringing the
    // settings button back; without a listener the panel stays open.
    if (listener)
        listener->SettingsPanelCloseButtonTapped(*this);
    // The window counts as a pop-up while it shows.
    PopUpCanvas::onPopUpStateChange()(false, Id());
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->PlaySound();
}

void SettingsPanel::OnToggleSwitch(SwitchToggle& toggle) {
    // Keeps UpdateToggleStates from writing the settings back and playing a click when setting a
    // toggle raises its change event.
    if (_isUpdatingToggles)
        return;
    const Ref<PersistManager> persist = PersistManager::Instance();
    const Ref<SoundManager> sound = SoundManager::Instance();
    // Without the store nothing happens at all, not even the click, because the choice could not
    // be kept.
    if (!persist)
        return;
    const bool isOn = toggle.IsOn();
    // The toggles are told apart by address, since all three share this handler.
    if (&toggle == audioToggle.Get()) {
        persist->SetSoundsEnabled(isOn);
        // Switching sounds on restarts the ambient music of the scene the sound manager names;
        // switching them off stops every loop, whereas the music toggle below stops just the
        // ambient music.
        if (sound && isOn)
            sound->PlayAmbientMusic(sound->AmbientScene());
        else if (sound)
            sound->StopAllLoops();
    } else if (&toggle == musicToggle.Get()) {
        persist->SetMusicEnabled(isOn);
        if (sound && isOn)
            sound->PlayAmbientMusic(sound->AmbientScene());
        else if (sound)
            sound->StopAmbientMusic();
    } else if (&toggle == vibrationToggle.Get()) {
        persist->SetHapticsEnabled(isOn);
    }
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->PlaySound();
}

Platform::ConsentForm* SettingsPanel::PrivacyForm() {
    Platform::ConsentForm* form = World::Current().GetHost().Find<Platform::ConsentForm>();
    // Null stands both for a host without a form and for a form without a supported tool, so
    // callers need a single check.
    return form && form->HasSupportedTool() ? form : nullptr;
}

void SettingsPanel::RevokeClick() {
    if (activityIndicator)
        activityIndicator->SetActivity(true);
    // The callback holds its own reference to the indicator and not the panel, so it can still run
    // if the panel is gone when the form closes.
    const Ref<ActivityIndicator> indicator = activityIndicator;
    const auto done = [indicator] {
        if (indicator)
            indicator->SetActivity(false);
    };
    // Asked again at the tap, as the answer may have changed since Display. With no form the
    // callback runs at once, so the indicator does not stay on.
    if (Platform::ConsentForm* form = PrivacyForm())
        form->Show(done);
    else
        done();
}

void SettingsPanel::ContactUsClick() {
    // Raised before the mail is opened, so it counts the tap even if no message is ever sent.
    ShellAnalytics::onEvent()("contact_us_clicked", OfferOutcome::Click);
    const AppBulkInfo info = CurrentAppBulkInfo();
    URLHandler::SendEmail(RemoteConfigData::Configs().contactUsMail, info.productName, GetAppBulkInfo(info));
}

// Version 1.2.0 with build number 45 reads as "1.2.0(45)".
std::string SettingsPanel::GetAppBulkInfo(const AppBulkInfo& info) {
    // An empty first line and two blank ones leave room above the marker for what the player writes.
    return fmt::format("\n\n\n{}\nGame Name: {}\nGame Version: {}({})\nZephrin ID: {}\nIDFV: {}\n", kInfoMarker,
                       info.productName, info.version, info.buildNumber, info.sdkUserId, info.vendorId);
}

AppBulkInfo SettingsPanel::CurrentAppBulkInfo() {
    const Platform::AppInfo& app = AppSettings::Current().app;
    const Platform::DeviceInfo* device = World::Current().GetHost().Find<Platform::DeviceInfo>();
    // Without device information the last field is empty, and its line in the mail keeps the label
    // with nothing after it.
    return {app.productName, app.version, app.buildNumber, ShellAnalytics::SdkUserId(), device ? device->id : ""};
}

} // namespace VornikStudio
