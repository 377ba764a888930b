// Which of the server's compliance texts (terms of service, blocked user) must be shown, from the open answer.
#pragma once

#include "services/publishing_sdk/payloads.h"

#include <functional>

namespace ZephrinSDK::Core {

class ZephrinComplianceHandler {
public:
    using Show = std::function<void(const BaseComplianceData&)>;

    ZephrinComplianceHandler(OpenResponse response, Show show)
        : openResponse(std::move(response)), _show(std::move(show)) {}

    // Shows the record when it exists and is required.
    void ShowRequiredCompliance(const std::optional<BaseComplianceData>& record) const;
    // With `force`, a terms-of-service entry becomes required for the rest of the run first.
    void ShowTermsOfServicePopup(bool force);
    void ShowBlockedPopupView() const;

    OpenResponse openResponse;

private:
    Show _show;
};

} // namespace ZephrinSDK::Core
