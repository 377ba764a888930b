/*
 * Wraps the plugin's consent tool: questions about consent go straight to the plugin, while
 * showing the form is asynchronous. `ShowCmp` stores a callback, and `NotifyCompletedIfNeeded`
 * later calls it with an error built from the plugin's JSON, or with none on success.
 * `CmpConsentForm` is the simpler front, which only tells its caller that the form is done with.
 */
#include "services/publishing_sdk/cmp_service.h"

#include "engine/scene/world.h"
#include "platform/publishing_plugin.h"
#include "services/publishing_sdk/utils.h"
#include "services/publishing_sdk/zephrin_core.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ZephrinSDK::Core {

// An absent code reads as 0, which `GetCode` turns into `Unspecified`; an absent `cmpCode` becomes
// -1.
CmpError CmpError::New(const Platform::Json& props) {
    return {GetCode(Utils::GetLongFromDictionary(props, "code", 0)), Utils::GetStringFromDictionary(props, "message"),
            Utils::GetLongFromDictionary(props, "cmpCode", -1), Utils::GetStringFromDictionary(props, "cmpMessage")};
}

CmpError::ErrorCode CmpError::GetCode(std::int64_t code) {
    return code >= 1 && code <= 3 ? static_cast<ErrorCode>(code) : ErrorCode::Unspecified;
}

std::string CmpError::ToString() const {
    static constexpr std::string_view names[] = {"Unspecified", "", "IntegrationError", "FormUnavailable",
                                                 "FormNotRequired"};
    // The index is shifted by one so that `Unspecified`, at -1, takes the first slot. Code 2 reads
    // slot 3, "FormUnavailable". The empty slot stands for 0, which `GetCode` never returns. A new
    // error code needs a name here and a wider range there.
    return fmt::format("Code: {}, Message: {}, CmpCode: {}, CmpMessage: {}", names[static_cast<int>(Code) + 1], Message,
                       CmpCode, CmpMessage);
}

bool CmpService::HasSupportedCmp() const {
    return ZephrinCore::Instance().Plugin().HasSupportedCmp();
}

bool CmpService::IsGdpr() const {
    return ZephrinCore::Instance().Plugin().IsGdpr();
}

// Without a supported tool there is no consent to ask for, so ads are allowed and the plugin's
// answer is not consulted.
bool CmpService::CanShowAds() const {
    return !HasSupportedCmp() || ZephrinCore::Instance().Plugin().CanShowAds();
}

bool CmpService::CanShowPersonalizedAds() const {
    return !HasSupportedCmp() || ZephrinCore::Instance().Plugin().CanShowPersonalizedAds();
}

void CmpService::ShowCmp(Completion onCompleted) {
    // Stored before the plugin is called, so that even an immediate answer finds it. There is room
    // for one callback: a second call replaces the first, which then never hears back.
    _onCompleted = std::move(onCompleted);
    ZephrinCore::Instance().Plugin().ShowCmp();
}

void CmpService::NotifyCompletedIfNeeded(const std::optional<Platform::Json>& errorProps) {
    if (!_onCompleted)
        return;
    if (errorProps)
        _onCompleted(CmpError::New(*errorProps));
    else
        _onCompleted(std::nullopt);
}

// The core is checked first, so asking before it exists gives false without reaching for the
// plugin.
bool CmpConsentForm::HasSupportedTool() const {
    return ZephrinCore::Existing() && CmpService::Instance().HasSupportedCmp();
}

// `done` must be callable. It runs at once when there is no tool, and otherwise when the form
// completes, with any error dropped, so a caller waiting on it goes on either way.
void CmpConsentForm::Show(std::function<void()> done) {
    if (!HasSupportedTool()) {
        done();
        return;
    }
    CmpService::Instance().ShowCmp([done = std::move(done)](const std::optional<CmpError>&) { done(); });
}

} // namespace ZephrinSDK::Core
