/*
 * Builds the SDK's backend calls, turns them to and from JSON, and prints them masked for logs.
 * New stores a payload as JSON text in `data`; Refresh renews the session id and that text, and
 * Body wraps the text for sending. Requests come back through FromQueueJson, which reads what
 * ToJson wrote, or through FromJson, which unwraps a whole sent body. Both share ReadCommonFields
 * and leave the payload pointer empty, so from then on the text alone is what can be sent.
 */
#include "services/publishing_sdk/request.h"

#include "platform/json_text.h"
#include "services/publishing_sdk/json_fields.h"
#include "services/publishing_sdk/zephrin_logger.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ZephrinSDK::Core {

using Platform::Json;

namespace ZephrinAPIEnvironment {

// With an empty base this gives the bare path, such as "/events", which TypeOfUrl compares with
// the end of an address.
std::string UrlOf(RequestType type, std::string_view baseUrl) {
    switch (type) {
    case RequestType::Health: return fmt::format("{}/user/health", baseUrl);
    case RequestType::UserOpen: return fmt::format("{}/user/open", baseUrl);
    case RequestType::UserUpdate: return fmt::format("{}/user/update", baseUrl);
    case RequestType::Events: return fmt::format("{}/events", baseUrl);
    }
    return std::string(baseUrl);
}

std::string_view MethodOf(RequestType type) {
    switch (type) {
    case RequestType::Health: return "GET";
    case RequestType::UserOpen: return "POST";
    case RequestType::UserUpdate: return "PUT";
    case RequestType::Events: return "POST";
    }
    return "";
}

} // namespace ZephrinAPIEnvironment

namespace {

RequestType TypeOfUrl(std::string_view url) {
    for (const RequestType type : {RequestType::UserOpen, RequestType::UserUpdate, RequestType::Events})
        if (url.ends_with(ZephrinAPIEnvironment::UrlOf(type, "")))
            return type;
    // Health is what remains when no ending matches, so an unknown address also lands here, and
    // IsReplayableTo turns Health down.
    return RequestType::Health;
}

void ReadCommonFields(JsonFields& fields, Request& request) {
    fields("method", request.method)("url", request.url)("tryCount", request.tryCount);
    fields("statusCode", request.statusCode)("isOffline", request.isOffline)("isFail", request.isFail);
    fields("lastTryTs", request.lastTryTs)("sessionId", request.sessionId)("data", request.data);
    // -1 stands for "no type given", and the type then comes from the address. Other values must
    // be 0 to 3, the enum's numbers: 4 or -2 throws before the cast could make a value outside the
    // enum.
    int type = -1;
    fields("type", type);
    if (type < -1 || type > static_cast<int>(RequestType::Events))
        throw std::runtime_error(fmt::format("type: {} is no request type", type));
    request.type = type == -1 ? TypeOfUrl(request.url) : static_cast<RequestType>(type);
}

void MaskIn(Json& json) {
    if (!json.is_object())
        return;
    for (const char* key : {"token", "gpsAdId"})
        if (json.contains(key) && json[key].is_string())
            json[key] = ZephrinLogger::Mask(json[key].get<std::string>());
}

} // namespace

std::string MaskSecrets(std::string_view text) {
    Json json = Platform::ParseJsonOrDiscarded(text);
    if (json.is_discarded())
        return fmt::format("<{} bytes>", text.size());
    MaskIn(json);
    // A body carries its payload as JSON text inside the string `data`, so masking the outer
    // object alone would miss the payload's keys. The inner text is parsed, masked and put back as
    // a string, which keeps the body's shape.
    if (json.is_object() && json.contains("data") && json["data"].is_string()) {
        Json inner = Platform::ParseJsonOrDiscarded(json["data"].get<std::string>());
        if (!inner.is_discarded()) {
            MaskIn(inner);
            json["data"] = inner.dump();
        }
    }
    return json.dump();
}

Request Request::New(RequestType type, std::shared_ptr<BasePayload> payload, std::string_view baseUrl,
                     std::int64_t sessionId, const PayloadFacts& facts) {
    Request request;
    request.type = type;
    request.method = ZephrinAPIEnvironment::MethodOf(type);
    request.url = ZephrinAPIEnvironment::UrlOf(type, baseUrl);
    request.sessionId = sessionId;
    if (payload) {
        // A session payload that is not filled yet stays so here; Refresh fills it before the
        // send.
        if (!payload->DidFilled() && !dynamic_cast<SessionPayload*>(payload.get()))
            payload->FillFields(facts);
        // This text is a snapshot: later changes to the payload reach it only through Refresh.
        request.data = payload->ToJson().dump();
        if (const auto* event = dynamic_cast<const EventPayload*>(payload.get())) {
            request.ActivityKind = event->activityKind;
            request.EventName = event->eventName;
        }
    }
    request.Data = std::move(payload);
    return request;
}

Request Request::FromJson(const Json& json, std::int64_t nowMilliseconds) {
    Request request;
    JsonFields fields(json, "failed request");
    ReadCommonFields(fields, request);
    request.lastTryTs = nowMilliseconds;
    // At this point `data` is still the whole body, for example {"sessionId":7,"data":"{…}"}.
    // Afterwards it holds only the inner "{…}", and the session id is the body's 7, which takes
    // precedence over the report's own.
    const Json body = Platform::ParseJsonOrDiscarded(request.data);
    if (body.is_discarded())
        throw std::runtime_error("failed request.data: the body sent is no JSON");
    JsonFields bodyFields(body, "failed request.data");
    std::string inner;
    bodyFields("data", inner)("sessionId", request.sessionId);
    request.data = inner;
    return request;
}

Request Request::FromQueueJson(const Json& json) {
    Request request;
    JsonFields fields(json, "");
    ReadCommonFields(fields, request);
    return request;
}

bool Request::IsReplayableTo(std::string_view baseUrl) const {
    // The whole address must match, not just its end: a url on another host that ends in "/events"
    // gets the type Events from TypeOfUrl but is refused here.
    return type != RequestType::Health && url == ZephrinAPIEnvironment::UrlOf(type, baseUrl) &&
           method == ZephrinAPIEnvironment::MethodOf(type);
}

Json Request::ToJson() const {
    // The keys must stay those of ReadCommonFields, and the type is written as its number, so
    // reordering RequestType would change the meaning of queues already saved.
    return {{"type", static_cast<int>(type)},
            {"method", method},
            {"url", url},
            {"tryCount", tryCount},
            {"statusCode", statusCode},
            {"isOffline", isOffline},
            {"isFail", isFail},
            {"lastTryTs", lastTryTs},
            {"sessionId", sessionId},
            {"data", data}};
}

std::string Request::ToString() const {
    return fmt::format("type: {}, method: {}, url: {}, tryCount: {}, statusCode: {}, isOffline: {}, isFail: {}, "
                       "lastTryTs: {}, sessionId: {}, data: {}, EventName: {}, Data: {}",
                       static_cast<int>(type), method, url, tryCount, statusCode, isOffline, isFail, lastTryTs,
                       sessionId, data.empty() ? "" : MaskSecrets(data), EventName, Data ? "payload" : "");
}

void Request::Refresh(std::int64_t currentSessionId, const PayloadFacts& facts) {
    sessionId = currentSessionId;
    // A request read back from JSON has no payload object; it gets the new session id and keeps
    // its text.
    if (!Data)
        return;
    if (Data->DidFilled())
        Data->Refresh(facts);
    else
        Data->FillFields(facts);
    data = Data->ToJson().dump();
}

std::string Request::Body() const {
    if (method == "GET")
        return "";
    // `data` goes in as a string, so the payload is JSON nested as text, which is the form
    // FromJson and MaskSecrets unwrap.
    return Json{{"isOffline", isOffline}, {"isFail", isFail}, {"sessionId", sessionId}, {"data", data}}.dump();
}

} // namespace ZephrinSDK::Core
