#include "services/publishing_sdk/payloads.h"

#include "services/publishing_sdk/json_fields.h"
#include "services/publishing_sdk/utils.h"
#include "services/publishing_sdk/zephrin_logger.h"

#include <nlohmann/json.hpp>

namespace ZephrinSDK::Core {

using Platform::Json;

// Params

Params& Params::Set(const std::string& key, Value value) {
    _values[key] = std::move(value);
    return *this;
}

Params& Params::Set(std::string customData) {
    _customData = std::move(customData);
    return *this;
}

std::string Params::ValuesText() const {
    if (_values.empty())
        return "";
    Json object = Json::object();
    for (const auto& [key, value] : _values)
        std::visit([&](const auto& held) { object[key] = held; }, value);
    return object.dump();
}

// Payloads

Json BasePayload::ToJson() const {
    return {{"platform", platform},
            {"sandbox", sandbox},
            {"idfa", idfa},
            {"idfv", idfv},
            {"gpsAdId", gpsAdId},
            {"androidId", androidId},
            {"zephrinId", zephrinId},
            {"clientId", clientId},
            {"bundleId", bundleId},
            {"appVersion", appVersion},
            {"appBuildNumber", appBuildNumber},
            {"sdkVersion", sdkVersion},
            {"engineVersion", engineVersion},
            {"deviceLang", deviceLang},
            {"deviceModel", deviceModel},
            {"deviceCpuArch", deviceCpuArch},
            {"deviceOsVersion", deviceOsVersion},
            {"deviceTimeZoneOffset", deviceTimeZoneOffset},
            {"firstInstallTime", firstInstallTime},
            {"realTimeSinceStartup", realTimeSinceStartup},
            {"isFirstOpen", isFirstOpen}};
}

void BasePayload::FillFields(const PayloadFacts& facts) {
    gpsAdId = facts.advertisingId;
    androidId = facts.vendorId;
    bundleId = facts.bundleId;
    zephrinId = facts.zephrinId;
    clientId = facts.clientId;
    appBuildNumber = facts.appBuildNumber;
    appVersion = facts.appVersion;
    engineVersion = facts.engineVersion;
    sdkVersion = "0.3.7";
    deviceCpuArch = facts.deviceCpuArch;
    deviceLang = facts.deviceLang;
    deviceOsVersion = facts.deviceOsVersion;
    deviceModel = facts.deviceModel;
    realTimeSinceStartup = facts.realTimeSinceStartup;
    firstInstallTime = facts.firstInstallTime;
    isFirstOpen = facts.isFirstOpen;
    deviceTimeZoneOffset = facts.deviceTimeZoneOffset;
    _didFilled = true;
}

void BasePayload::Refresh(const PayloadFacts& facts) {
    gpsAdId = facts.advertisingId;
    androidId = facts.vendorId;
    zephrinId = facts.zephrinId;
    clientId = facts.clientId;
    deviceLang = facts.deviceLang;
    realTimeSinceStartup = facts.realTimeSinceStartup;
    isFirstOpen = facts.isFirstOpen;
}

EventPayload::EventPayload(ActivityKind kind, std::string eventName, int level, std::string levelName,
                           std::int64_t levelTime, const std::optional<Params>& parameters)
    : activityKind(EnumExtensions::ToSnakeCaseString(kind)), eventName(std::move(eventName)), level(level),
      levelName(std::move(levelName)), levelTime(levelTime) {
    if (parameters) {
        parametersValues = parameters->ValuesText();
        parametersCustomData = parameters->CustomData();
    }
}

Json EventPayload::ToJson() const {
    Json json = BasePayload::ToJson();
    json["activityKind"] = activityKind;
    json["eventName"] = eventName;
    json["eventOrder"] = eventOrder;
    json["eventTimestamp"] = eventTimestamp;
    json["level"] = level;
    json["levelName"] = levelName;
    json["levelTime"] = levelTime;
    json["parameters"] = {{"values", parametersValues}, {"customData", parametersCustomData}};
    return json;
}

void EventPayload::FillFields(const PayloadFacts& facts) {
    eventTimestamp = facts.nowMicroseconds;
    if (facts.eventOrder)
        eventOrder = (*facts.eventOrder)++;
    BasePayload::FillFields(facts);
}

SessionPayload::SessionPayload(std::int64_t sessionId)
    : EventPayload(ActivityKind::Session, "", -1, "", 0, std::nullopt),
      _sessionId(sessionId != 0 ? sessionId : Utils::TimestampMilliseconds()) {}

Json SessionPayload::ToJson() const {
    Json json = EventPayload::ToJson();
    json["startTime"] = startTime;
    json["endTime"] = endTime;
    return json;
}

void SessionPayload::FillFields(const PayloadFacts& facts) {
    activityKind = "session";
    EventPayload::FillFields(facts);
}

TransactionPayload::TransactionPayload(std::string eventName, int level, std::string levelName, std::int64_t levelTime,
                                       std::string source, std::int64_t amount, std::int64_t remainAmount,
                                       const std::optional<Params>& parameters)
    : EventPayload(ActivityKind::Event, std::move(eventName), level, std::move(levelName), levelTime, parameters),
      source(std::move(source)), amount(amount), remainAmount(remainAmount) {}

Json TransactionPayload::ToJson() const {
    Json json = EventPayload::ToJson();
    json["source"] = source;
    json["amount"] = amount;
    json["remainAmount"] = remainAmount;
    return json;
}

Json UserPayload::ToJson() const {
    Json json = BasePayload::ToJson();
    json["token"] = token;
    json["consentStatus"] = consentStatus;
    json["ua"] = {{"adId", ua.adId},
                  {"network", ua.network},
                  {"adGroup", ua.adGroup},
                  {"campaign", ua.campaign},
                  {"creative", ua.creative},
                  {"clickLabel", ua.clickLabel},
                  {"trackerName", ua.trackerName},
                  {"trackerToken", ua.trackerToken},
                  {"costType", ua.costType},
                  {"costCurrency", ua.costCurrency},
                  {"fbInstallReferrer", ua.fbInstallReferrer}};
    return json;
}

void UserPayload::FillFields(const PayloadFacts& facts) {
    BasePayload::FillFields(facts);
    consentStatus = std::string(Engine::NameOf(facts.consentStatus));
}

void UserPayload::Refresh(const PayloadFacts& facts) {
    BasePayload::Refresh(facts);
    consentStatus = std::string(Engine::NameOf(facts.consentStatus));
}

// Responses

UpdateType AppUpdate::Type() const {
    return updateType.empty() ? UpdateType::Optional : EnumExtensions::ToEnum<UpdateType>(updateType, true);
}

bool AppSettings::HasDisabledEventName(std::string_view name) const {
    return std::ranges::find(disabledEventNames, name) != disabledEventNames.end();
}

bool AppSettings::HasDisabledActivityKind(ActivityKind kind) const {
    return std::ranges::find(disabledActivityKinds, EnumExtensions::ToSnakeCaseString(kind)) !=
           disabledActivityKinds.end();
}

namespace {

Json ToJson(const BaseComplianceData& data) {
    return {{"isRequired", data.isRequired},
            {"title", data.title},
            {"content", data.content},
            {"privacyPolicyText", data.privacyPolicyText},
            {"privacyPolicyUrl", data.privacyPolicyUrl},
            {"termsOfServiceText", data.termsOfServiceText},
            {"termsOfServiceUrl", data.termsOfServiceUrl},
            {"textActionButton", data.textActionButton}};
}

BaseComplianceData ReadCompliance(JsonFields fields) {
    BaseComplianceData data;
    fields("isRequired", data.isRequired)("title", data.title)("content", data.content);
    fields("privacyPolicyText", data.privacyPolicyText)("privacyPolicyUrl", data.privacyPolicyUrl);
    fields("termsOfServiceText", data.termsOfServiceText)("termsOfServiceUrl", data.termsOfServiceUrl);
    fields("textActionButton", data.textActionButton);
    return data;
}

Json ToJson(const AppSettings& settings) {
    Json json = {{"isEventCollectionEnabled", settings.isEventCollectionEnabled},
                 {"isPushNotificationEnabled", settings.isPushNotificationEnabled},
                 {"isHeatmapEnabled", settings.isHeatmapEnabled},
                 {"isDiagnosticsEnabled", settings.isDiagnosticsEnabled},
                 {"isRequestLogicEnabled", settings.isRequestLogicEnabled},
                 {"isReachabilityCheckEnabled", settings.isReachabilityCheckEnabled},
                 {"isMemoryUsageEnabled", settings.isMemoryUsageEnabled},
                 {"focusInterval", settings.focusInterval}};
    const AppUpdate update = settings.appUpdate.value_or(AppUpdate{});
    json["appUpdate"] = {{"updateType", update.updateType},
                         {"appVersion", update.appVersion},
                         {"title", update.title},
                         {"message", update.message},
                         {"imageUrl", update.imageUrl}};
    json["disabledActivityKinds"] = settings.disabledActivityKinds;
    json["disabledEventNames"] = settings.disabledEventNames;
    return json;
}

AppSettings ReadAppSettings(JsonFields fields) {
    AppSettings settings;
    fields("isEventCollectionEnabled", settings.isEventCollectionEnabled);
    fields("isPushNotificationEnabled", settings.isPushNotificationEnabled);
    fields("isHeatmapEnabled", settings.isHeatmapEnabled)("isDiagnosticsEnabled", settings.isDiagnosticsEnabled);
    fields("isRequestLogicEnabled", settings.isRequestLogicEnabled);
    fields("isReachabilityCheckEnabled", settings.isReachabilityCheckEnabled);
    fields("isMemoryUsageEnabled", settings.isMemoryUsageEnabled)("focusInterval", settings.focusInterval);
    fields("disabledActivityKinds", settings.disabledActivityKinds);
    fields("disabledEventNames", settings.disabledEventNames);
    if (auto update = fields.Record("appUpdate")) {
        AppUpdate read;
        (*update)("updateType", read.updateType)("appVersion", read.appVersion)("title", read.title);
        (*update)("message", read.message)("imageUrl", read.imageUrl);
        settings.appUpdate = read;
    }
    return settings;
}

} // namespace

Json ToJson(const OpenResponse& response) {
    Json json = {{"zephrinId", response.zephrinId}, {"token", response.token}};
    json["settings"] = ToJson(response.settings.value_or(AppSettings::Default()));
    const ComplianceGroup compliance = response.compliance.value_or(ComplianceGroup{});
    json["compliance"] = {{"tos", ToJson(compliance.tos.value_or(BaseComplianceData{}))},
                          {"blocked", ToJson(compliance.blocked.value_or(BaseComplianceData{}))}};
    return json;
}

OpenResponse ReadOpenResponse(const Json& json) {
    JsonFields fields(json, "");
    OpenResponse response;
    fields("zephrinId", response.zephrinId)("token", response.token);
    if (auto settings = fields.Record("settings"))
        response.settings = ReadAppSettings(*settings);
    if (auto compliance = fields.Record("compliance")) {
        ComplianceGroup group;
        if (auto tos = compliance->Record("tos"))
            group.tos = ReadCompliance(*tos);
        if (auto blocked = compliance->Record("blocked"))
            group.blocked = ReadCompliance(*blocked);
        response.compliance = group;
    }
    return response;
}

std::string OpenResponse::ToLogText() const {
    OpenResponse masked = *this;
    masked.token = ZephrinLogger::Mask(token);
    return ToJson(masked).dump();
}

HealthResponse ReadHealthResponse(const Json& json) {
    HealthResponse response;
    JsonFields(json, "")("retryPeriod", response.retryPeriod)("retryCount", response.retryCount)("timestamp",
                                                                                                 response.timestamp);
    return response;
}

Json ToJson(const IdDatabase& ids) {
    return {{"zephrinId", ids.zephrinId}, {"clientId", ids.clientId}};
}

IdDatabase ReadIdDatabase(const Json& json) {
    IdDatabase ids;
    JsonFields(json, "")("zephrinId", ids.zephrinId)("clientId", ids.clientId);
    return ids;
}

} // namespace ZephrinSDK::Core
