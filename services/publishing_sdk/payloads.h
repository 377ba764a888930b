// The records the SDK sends and receives. Each writes its fields in declaration order, base first, enumerations as
// numbers and unset sub-records as defaults; reading keeps the defaults of fields the JSON lacks, and a field of the
// wrong kind is an error that names it.
#pragma once

#include "engine/base/enum_names.h"
#include "platform/json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ZephrinSDK::Core {

enum class ActivityKind { Install, Session, Event, AttUpdate, AdImpression };
ENGINE_ENUM_NAMES(ActivityKind, Install, Session, Event, AttUpdate, AdImpression)

enum class AuthorizationStatus { NotDetermined, Authorized, Denied, Restricted };
ENGINE_ENUM_NAMES(AuthorizationStatus, NotDetermined, Authorized, Denied, Restricted)

enum class UpdateType { Optional, Soft, Hard };
ENGINE_ENUM_NAMES(UpdateType, Optional, Soft, Hard)

enum class LevelStatus { Start, Success, Fail };
ENGINE_ENUM_NAMES(LevelStatus, Start, Success, Fail)

// What a payload takes from the SDK when it is filled: the ids and the device's facts of the moment.
struct PayloadFacts {
    std::string advertisingId;
    std::string vendorId;
    std::string bundleId;
    std::string zephrinId;
    std::string clientId;
    std::string appBuildNumber;
    std::string appVersion;
    std::string engineVersion;
    std::string deviceCpuArch;
    std::string deviceLang;
    std::string deviceOsVersion;
    std::string deviceModel;
    std::string deviceTimeZoneOffset;
    float realTimeSinceStartup = 0;
    std::int64_t firstInstallTime = 0;
    bool isFirstOpen = false;
    std::int64_t nowMicroseconds = 0;
    AuthorizationStatus consentStatus = AuthorizationStatus::NotDetermined;
    int* eventOrder = nullptr; // The run's counter, raised by each event payload that is filled.
};

// Parameters of an event, sent as one JSON object inside the text `values`.
class Params {
public:
    using Value = std::variant<std::string, std::int64_t, double, bool>;

    Params& Set(const std::string& key, Value value);
    Params& Set(std::string customData);

    const std::map<std::string, Value>& Values() const { return _values; }
    std::string ValuesText() const;
    const std::string& CustomData() const { return _customData; }

private:
    std::map<std::string, Value> _values;
    std::string _customData;
};

struct UaData {
    std::string adId, network, adGroup, campaign, creative, clickLabel, trackerName, trackerToken, costType,
        costCurrency;
    std::optional<double> costAmount; // Never written.
    std::string fbInstallReferrer;
};

class BasePayload {
public:
    virtual ~BasePayload() = default;

    virtual Platform::Json ToJson() const;
    virtual void FillFields(const PayloadFacts& facts);
    virtual void Refresh(const PayloadFacts& facts);
    bool DidFilled() const { return _didFilled; }

    std::string platform = "android";
    bool sandbox = false;
    std::string idfa, idfv, gpsAdId, androidId, zephrinId, clientId, bundleId, appVersion, appBuildNumber;
    std::string sdkVersion, engineVersion, deviceLang, deviceModel, deviceCpuArch, deviceOsVersion,
        deviceTimeZoneOffset;
    std::int64_t firstInstallTime = 0;
    float realTimeSinceStartup = 0;
    bool isFirstOpen = false;

private:
    bool _didFilled = false;
};

class EventPayload : public BasePayload {
public:
    EventPayload(ActivityKind kind, std::string eventName, int level, std::string levelName, std::int64_t levelTime,
                 const std::optional<Params>& parameters);

    Platform::Json ToJson() const override;
    void FillFields(const PayloadFacts& facts) override;

    std::string activityKind;
    std::string eventName;
    int eventOrder = 0;
    std::int64_t eventTimestamp = 0;
    int level = -1;
    std::string levelName;
    std::int64_t levelTime = 0;
    std::string parametersValues;     // `parameters.values`
    std::string parametersCustomData; // `parameters.customData`
};

class SessionPayload : public EventPayload {
public:
    explicit SessionPayload(std::int64_t sessionId); // 0 takes the current time.

    Platform::Json ToJson() const override;
    void FillFields(const PayloadFacts& facts) override;
    std::int64_t SessionId() const { return _sessionId; }

    std::int64_t startTime = 0;
    std::int64_t endTime = 0;

private:
    std::int64_t _sessionId;
};

class TransactionPayload : public EventPayload {
public:
    TransactionPayload(std::string eventName, int level, std::string levelName, std::int64_t levelTime,
                       std::string source, std::int64_t amount, std::int64_t remainAmount,
                       const std::optional<Params>& parameters);

    Platform::Json ToJson() const override;

    std::string source;
    std::int64_t amount = 0;
    std::int64_t remainAmount = 0;
};

class UserPayload : public BasePayload {
public:
    Platform::Json ToJson() const override;
    void FillFields(const PayloadFacts& facts) override;
    void Refresh(const PayloadFacts& facts) override;

    std::string token;
    std::string consentStatus = "NotDetermined";
    UaData ua;
};

struct AppUpdate {
    std::string updateType;
    std::string appVersion, title, message, imageUrl;
    UpdateType Type() const; // From `updateType` in any letter case; Optional when it names none.
};

struct AppSettings {
    bool isEventCollectionEnabled = false;
    bool isPushNotificationEnabled = true;
    bool isHeatmapEnabled = false;
    bool isDiagnosticsEnabled = false;
    bool isRequestLogicEnabled = true;
    bool isReachabilityCheckEnabled = true;
    bool isMemoryUsageEnabled = false;
    float focusInterval = 300;
    std::optional<AppUpdate> appUpdate;
    std::vector<std::string> disabledActivityKinds = {"session", "event", "att_update"};
    std::vector<std::string> disabledEventNames;

    static AppSettings Default() { return {}; }
    bool HasDisabledEventName(std::string_view name) const;
    bool HasDisabledActivityKind(ActivityKind kind) const;
};

struct BaseComplianceData {
    bool isRequired = false;
    std::string title, content, privacyPolicyText, privacyPolicyUrl, termsOfServiceText, termsOfServiceUrl,
        textActionButton;
};

struct ComplianceGroup {
    std::optional<BaseComplianceData> tos;
    std::optional<BaseComplianceData> blocked;
};

struct OpenResponse {
    std::string zephrinId;
    std::string token;
    std::optional<AppSettings> settings;
    std::optional<ComplianceGroup> compliance;

    // The stand-by answer while the server has not spoken.
    static OpenResponse New() { return {.settings = AppSettings::Default(), .compliance = ComplianceGroup{}}; }
    // For the log: the token is masked.
    std::string ToLogText() const;
};

struct HealthResponse {
    int retryPeriod = 300;
    int retryCount = 2;
    std::int64_t timestamp = 0;
};

struct LevelData {
    int level = -1;
    std::string levelName;
    std::int64_t levelTime = 0;
};

struct IdDatabase {
    std::string zephrinId;
    std::string clientId;
    std::string ToString() const { return "zephrinId: " + zephrinId + "\nclientId: " + clientId; }
};

// JSON forms. The readers throw std::runtime_error naming the field ("settings.appUpdate.title: …").
Platform::Json ToJson(const OpenResponse& response);
OpenResponse ReadOpenResponse(const Platform::Json& json);
HealthResponse ReadHealthResponse(const Platform::Json& json);
Platform::Json ToJson(const IdDatabase& ids);
IdDatabase ReadIdDatabase(const Platform::Json& json);

} // namespace ZephrinSDK::Core
