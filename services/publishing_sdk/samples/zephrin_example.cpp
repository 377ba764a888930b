/*
 * Runs a test screen on which each row's click is reported to the SDK and may start one SDK
 * feature. A button's click goes through Row::Click to the row's OnClick event, which
 * ZephrinExample subscribes to in OnStart and handles in OnClickRow. The handler tells rows apart
 * by comparing addresses with its bound references, not by caption. Results appear as new rows in
 * the on-screen list, except those of the consent form, which go to the SDK's logger.
 */
#include "services/publishing_sdk/samples/zephrin_example.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "platform/log.h"
#include "services/publishing_sdk/cmp_service.h"
#include "services/publishing_sdk/zephrin.h"
#include "services/publishing_sdk/zephrin_logger.h"

#include <fmt/format.h>

namespace ZephrinSDK::Samples::Scripts {

using namespace ZephrinSDK::Core;

// Each of the three parts may be left unset: the methods below check before use, so a row can lack
// a label, an input or a button.
void Row::Describe(Engine::Fields& fields) {
    fields("label", _label)("inputField", _inputField)("button", _button);
}

void Row::OnCreate() {
    if (_button)
        _button->onClick.Subscribe(this, [this] { Click(); });
}

std::string Row::Text() const {
    return _label ? _label->Text() : "";
}

void Row::SetText(std::string text) {
    if (_label)
        _label->SetText(std::move(text));
}

// Empty both when nothing was typed and when the row has no input; the caller can't tell the two
// apart.
std::string Row::InputText() const {
    return _inputField ? _inputField->Text() : "";
}

void ZephrinExample::Describe(Engine::Fields& fields) {
    fields("testBridge", _testBridge)("consentStatus", _consentStatus)("idfa", _idfa)("alert", _alert);
    fields("forceUpdate", _forceUpdate)("privacyPopup", _privacyPopup)("cmp", _cmp);
    fields("logsParent", _logsParent)("logRowTemplate", _logRowTemplate);
}

void ZephrinExample::OnStart() {
    // The rows found now are the ones that get a handler; a row created later would stay silent.
    for (Row* row : Engine::FindAll<Row>())
        row->OnClick.Subscribe(this, [this](Row& clicked) { OnClickRow(clicked); });
    // The answer replaces the row's caption, so from here on Text() on this row returns the status
    // rather than a fixed title.
    if (_consentStatus)
        _consentStatus->SetText(Zephrin::GetConsentStatus());
    if (_idfa)
        _idfa->SetText(Zephrin::GetAdvertisementId());
    InsertLogRow("* Bundle ID: " + Zephrin::BundleId());
    InsertLogRow("* SDK Version: " + Zephrin::GetSdkVersion());
    InsertLogRow("* App Version: " + Zephrin::GetAppVersion());
    InsertLogRow("* App Build Number: " + Zephrin::GetAppBuildNumber());
    InsertLogRow("* IDFV: " + Zephrin::VendorId());
    InsertLogRow("* ClientId: " + Zephrin::ClientId());
    InsertLogRow("* ZephrinId: " + Zephrin::ZephrinId());
    const CmpService& cmp = CmpService::Instance();
    InsertLogRow(fmt::format("* Has Supported CMP: {}", cmp.HasSupportedCmp()));
    InsertLogRow(fmt::format("* IsGdpr: {}", cmp.IsGdpr()));
    InsertLogRow(fmt::format("* CanShowAds: {}", cmp.CanShowAds()));
    InsertLogRow(fmt::format("* CanShowPersonalizedAds: {}", cmp.CanShowPersonalizedAds()));
}

// Does nothing unless both the template and the parent are bound, so the callers need no check of
// their own.
void ZephrinExample::InsertLogRow(const std::string& message) {
    if (!_logRowTemplate || !_logsParent)
        return;
    Engine::Object& row = _logRowTemplate.Instantiate(_logsParent.Get());
    // The label has to sit on the root of the new copy, since that is the object asked for it.
    row.Require<Engine::Label>().SetText(message);
}

void ZephrinExample::OnClickRow(Row& row) {
    // A row without a label sends its click with no message at all.
    Params click;
    if (row.HasLabel())
        click.Set("msg", row.Text());
    // Sent for every clicked row before any branch, so a row bound to none of the references still
    // reports its click. For the consent row, `msg` is the caption before it is renewed below.
    Zephrin::Event("click", -1, click);
    // The typed text goes to the bridge, and the answer is listed after the caption and a space.
    // This branch also fires the sample calls and returns, so its caption is not listed a second
    // time.
    if (&row == _testBridge.Get()) {
        InsertLogRow(row.Text() + " " + Zephrin::TestBridge(row.InputText()));
        CallSDKExample();
        return;
    }
    if (&row == _consentStatus.Get())
        row.SetText(Zephrin::GetConsentStatus());
    else if (&row == _alert.Get())
        Zephrin::ShowAlert("Alert", "This is a native alert dialog!");
    else if (&row == _forceUpdate.Get())
        Zephrin::ShowForceUpdate("Update Available", "You must update the game!");
    else if (&row == _privacyPopup.Get())
        Zephrin::ShowTermsOfServicePopup(true);
    else if (&row == _cmp.Get()) {
        // The caption is listed before the form is asked for, and the return below skips the
        // common line at the end.
        InsertLogRow(row.Text());
        // The callback captures nothing, so it does not depend on this screen still existing. An
        // error adds a warning, but the consent answers are logged in either case.
        CmpService::Instance().ShowCmp([](const std::optional<CmpError>& error) {
            if (error)
                ZephrinLogger::LogWarning(error->ToString());
            const CmpService& cmp = CmpService::Instance();
            ZephrinLogger::Log(fmt::format("Has Supported CMP: {}", cmp.HasSupportedCmp()), "CMP");
            ZephrinLogger::Log(fmt::format("IsGdpr: {}", cmp.IsGdpr()), "CMP");
            ZephrinLogger::Log(fmt::format("CanShowAds: {}", cmp.CanShowAds()), "CMP");
            ZephrinLogger::Log(fmt::format("CanShowPersonalizedAds: {}", cmp.CanShowPersonalizedAds()), "CMP");
        });
        return;
    } else if (&row != _idfa.Get())
        return;
    // Reached by the consent, alert, update, privacy and advertising id rows; the last has no
    // other action. The caption is read again here, so the consent row lists its new status.
    InsertLogRow(row.Text());
}

void ZephrinExample::CallSDKExample() {
    Platform::Log::Info("ZephrinId: {}", Zephrin::ZephrinId());
    Zephrin::LevelStarted(1);
    Zephrin::Event("user_clicked_something", 1);
    // The braces make each number a 64-bit integer instead of a plain int.
    Zephrin::Event("custom_reward", 1, Params().Set("gold", std::int64_t{1000}));
    Zephrin::Event("custom_reward_dictionary", 1,
                   Params().Set("silver", std::int64_t{155}).Set("silk", std::string("rare")));
    Zephrin::Transaction("gem", 1, "skin_unlock", -5, 95);
    Zephrin::Event(
        "custom_reward_more_parameters", 1,
        Params().Set("gems", std::int64_t{10}).Set("source", std::string("level_reward")).Set("some_double", 5.23213));
    // 2.2f is widened from float, so the value sent is about 2.20000005, not the double 2.2.
    Zephrin::Event("dictionary", -1,
                   Params().Set("a", std::int64_t{1}).Set("b", static_cast<double>(2.2f)).Set("c", std::string("abc")));
    // Exactly one ending is sent per call, to match the single start of level 1 above.
    if (Engine::Random::Range(0, 2) == 1)
        Zephrin::LevelSucceeded(1);
    else
        Zephrin::LevelFailed(1);
}

} // namespace ZephrinSDK::Samples::Scripts
