/*
 * Decides whether to offer an update or to thank for one, and keeps what it must remember between
 * runs in the preferences. CheckVersion fixes the order: LoadRemoteConfig sets the current and the
 * selected version, ControlIsUpdated thanks when nothing newer is listed, and VersionCheck prompts
 * and makes the next thanks due. The prompt's buttons come back through OpenStore and
 * SendSkipEvent. Outcomes leave through ShellAnalytics under one event id.
 */
#include "framework/core/shell/app_version_checker.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/shell/shell_analytics.h"
#include "framework/core/shell/version_upgrade_pop_up.h"
#include "framework/core/utilities/string_extensions.h"
#include "platform/links.h"
#include "platform/preferences.h"

namespace VornikStudio {

namespace {

constexpr std::string_view kIsHardUpdate = "is_hard_update";
constexpr std::string_view kIsSoftUpdate = "is_soft_update";
constexpr std::string_view kIsUpdatedPopupShowed = "is_updated_popup_showed";
// Set by a soft prompt as well as a hard one: an update was offered, so a thanks may be due.
constexpr std::string_view kIsForcePopupShowed = "is_force_popup_showed";
constexpr std::string_view kVersion = "version";

void Send(OfferOutcome outcome) {
    ShellAnalytics::onEvent()(std::string(AppVersionChecker::kEventId), outcome);
}

// The canvas opens by type, so it is used only if the pop-up it holds for that type is this very
// one; otherwise another could open in its place.
void Open(BasePopUp& popUp) {
    // Through the canvas where there is one, so that the land dims behind the thanks as behind any window.
    if (const Ref<PopUpCanvas> canvas = PopUpCanvas::Instance(); canvas && canvas->GetPopUp(popUp.Type()) == &popUp)
        canvas->OpenPopUp(popUp.Type());
    else
        popUp.OpenPopUp();
}

} // namespace

void UpdatePopupContainer::Describe(Fields& fields) {
    fields.Required("popup", popup)("updateType", updateType);
}

void AppVersionChecker::Describe(Fields& fields) {
    fields("updatePopupContainers", updatePopupContainers)("forcedUpdateThanksPopUp", forcedUpdateThanksPopUp)(
        "softUpdateThanksPopUp", softUpdateThanksPopUp);
    fields.Status("selectedAppVersion", _selectedAppVersion);
    fields.Method("CheckVersion", [this] { CheckVersion(); });
}

void AppVersionChecker::CheckVersion() {
    LoadRemoteConfig();
    ControlIsUpdated();
    VersionCheck();
}

// Runs before the other two steps, which read what it sets. With 1.2.0 installed and a table of
// 1.3.0, 1.4.0, 1.1.0, the loop ends with 1.4.0 selected.
void AppVersionChecker::LoadRemoteConfig() {
    _currentVersion = AppSettings::Current().app.version;
    _selectedAppVersion.clear();
    _selectedAppVersionGroup = {};
    // The last newer entry in the table's order is the one whose texts show.
    for (const auto& [version, group] : RemoteConfigData::Configs().appVersions) {
        if (!StringExtensions::IsBiggerSemantic(version, _currentVersion))
            continue;
        _selectedAppVersion = version;
        _selectedAppVersionGroup = group;
    }
    // Equal versions are how ControlIsUpdated learns that nothing newer is listed.
    if (_selectedAppVersion.empty())
        _selectedAppVersion = _currentVersion;
}

// A prompt stores "shown" as 1 and "thanked" as 0; the first check that then finds nothing newer
// sets "thanked" to 1. A player who was never prompted still has "shown" at 0 and gets no thanks.
void AppVersionChecker::ControlIsUpdated() {
    Platform::Preferences& preferences = Service<Platform::Preferences>();
    if (_currentVersion == _selectedAppVersion && !_currentVersion.empty() &&
        preferences.GetInt(kIsUpdatedPopupShowed, 0) != 1 && preferences.GetInt(kIsForcePopupShowed, 0) == 1) {
        // Stored before the pop-up is looked at, so the thanks count as given even where none is
        // assigned.
        preferences.SetInt(kIsUpdatedPopupShowed, 1);
        if (preferences.GetInt(kIsHardUpdate, 1) == 1) {
            Send(OfferOutcome::No_Level);
            if (forcedUpdateThanksPopUp)
                Open(*forcedUpdateThanksPopUp);
        } else if (preferences.GetInt(kIsSoftUpdate, 1) == 1) {
            Send(OfferOutcome::No_Level);
            if (softUpdateThanksPopUp)
                Open(*softUpdateThanksPopUp);
        }
    }
    preferences.SetString(kVersion, _currentVersion);
}

void AppVersionChecker::VersionCheck() {
    // The first entry of a type in the table's order, newer or not, decides for that type; null if
    // it has none.
    const auto firstOfType = [](UpdateType type) -> const std::string* {
        for (const auto& [version, group] : RemoteConfigData::Configs().appVersions)
            if (group.updateType == type)
                return &version;
        return nullptr;
    };
    const auto isNewer = [this](const std::string* version) {
        return version && StringExtensions::IsBiggerSemantic(*version, _currentVersion);
    };
    // Hard is tested first, so it wins when both types have a newer version.
    UpdateType applying = UpdateType::None;
    if (isNewer(firstOfType(UpdateType::Hard)))
        applying = UpdateType::Hard;
    else if (isNewer(firstOfType(UpdateType::Soft)))
        applying = UpdateType::Soft;
    else
        return;

    _popup = FindPopUp(applying);
    Send(OfferOutcome::Show);
    UpdatePopUp();
    if (_popup)
        _popup->OpenPopUp();

    Platform::Preferences& preferences = Service<Platform::Preferences>();
    const bool isHard = applying == UpdateType::Hard;
    // Keeps the kind for the later thanks, hard as 1 and 0, soft as 0 and 1, and clears the
    // thanked mark. This happens even if no pop-up was found.
    preferences.SetInt(kIsHardUpdate, isHard ? 1 : 0);
    preferences.SetInt(kIsSoftUpdate, isHard ? 0 : 1);
    preferences.SetInt(kIsUpdatedPopupShowed, 0);
    preferences.SetInt(kIsForcePopupShowed, 1);
}

// Without a matching container it takes the first upgrade pop-up below this object, inactive ones
// included, whatever the type; null if there is none.
VersionUpgradePopUp* AppVersionChecker::FindPopUp(UpdateType type) const {
    for (const UpdatePopupContainer& container : updatePopupContainers)
        if (container.updateType == type && container.popup)
            return container.popup.Get();
    const std::vector<VersionUpgradePopUp*> found =
        GetObject().GetAllInChildren<VersionUpgradePopUp>(Search::IncludeInactive);
    return found.empty() ? nullptr : found.front();
}

// An empty text from the configuration leaves the label as it was.
void AppVersionChecker::UpdatePopUp() {
    if (!_popup)
        return;
    if (_popup->title && !_selectedAppVersionGroup.title.empty())
        _popup->title->SetText(_selectedAppVersionGroup.title);
    if (_popup->description && !_selectedAppVersionGroup.message.empty())
        _popup->description->SetText(_selectedAppVersionGroup.message);
}

void AppVersionChecker::OpenStore() {
    // The thanks send this outcome too, so the event alone does not tell them apart.
    Send(OfferOutcome::No_Level);
    Service<Platform::Links>().Open(AppSettings::Current().StorePageAddress());
}

void AppVersionChecker::SendSkipEvent() {
    Send(OfferOutcome::Skip);
}

} // namespace VornikStudio
