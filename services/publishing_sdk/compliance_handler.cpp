#include "services/publishing_sdk/compliance_handler.h"

namespace ZephrinSDK::Core {

void ZephrinComplianceHandler::ShowRequiredCompliance(const std::optional<BaseComplianceData>& record) const {
    if (record && record->isRequired)
        _show(*record);
}

void ZephrinComplianceHandler::ShowTermsOfServicePopup(bool force) {
    if (!openResponse.compliance || !openResponse.compliance->tos)
        return;
    if (force)
        openResponse.compliance->tos->isRequired = true;
    ShowRequiredCompliance(openResponse.compliance->tos);
}

void ZephrinComplianceHandler::ShowBlockedPopupView() const {
    if (openResponse.compliance)
        ShowRequiredCompliance(openResponse.compliance->blocked);
}

} // namespace ZephrinSDK::Core
