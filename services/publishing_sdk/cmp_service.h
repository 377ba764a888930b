// Consent: whether a consent form exists, and showing it. The answers come from the native plugin.
#pragma once

#include "platform/consent.h"
#include "platform/json.h"
#include "services/publishing_sdk/singletons.h"

#include <functional>
#include <optional>
#include <string>

namespace ZephrinSDK::Core {

struct CmpError {
    enum class ErrorCode { Unspecified = -1, IntegrationError = 1, FormUnavailable = 2, FormNotRequired = 3 };

    static CmpError New(const Platform::Json& props);
    static ErrorCode GetCode(std::int64_t code);
    std::string ToString() const;

    ErrorCode Code = ErrorCode::Unspecified;
    std::string Message;
    std::int64_t CmpCode = -1;
    std::string CmpMessage;
};

class CmpService : public Utilities::Singleton<CmpService> {
public:
    using Completion = std::function<void(const std::optional<CmpError>&)>;

    bool HasSupportedCmp() const;
    bool IsGdpr() const;
    bool CanShowAds() const;             // True unless a consent platform says otherwise.
    bool CanShowPersonalizedAds() const; // Likewise.

    // Replaces any earlier completion, which stays stored after it was called.
    void ShowCmp(Completion onCompleted);
    void NotifyCompletedIfNeeded(const std::optional<Platform::Json>& errorProps);

private:
    Completion _onCompleted;
};

// The consent service as the game's settings panel sees it. It asks the service afresh each time, and has no tool once
// the SDK is gone.
class CmpConsentForm : public Platform::ConsentForm {
public:
    bool HasSupportedTool() const override;
    void Show(std::function<void()> done) override;
};

} // namespace ZephrinSDK::Core
