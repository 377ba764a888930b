// One call to the SDK's backend: its endpoint, its payload as JSON text, and how often it has been tried.
// The public fields are also the form in which a request is kept in the queue file and reported back as failed.
#pragma once

#include "engine/base/enum_names.h"
#include "platform/json.h"
#include "services/publishing_sdk/payloads.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZephrinSDK::Core {

enum class RequestType { Health, UserOpen, UserUpdate, Events };
ENGINE_ENUM_NAMES(RequestType, Health, UserOpen, UserUpdate, Events)

namespace ZephrinAPIEnvironment {
inline constexpr std::string_view Version = "v2";
// The full address of an endpoint below the settings' base URL ("…/v2").
std::string UrlOf(RequestType type, std::string_view baseUrl);
// How the SDK calls an endpoint: "GET", "POST" or "PUT".
std::string_view MethodOf(RequestType type);
} // namespace ZephrinAPIEnvironment

// A request body or payload fit for a log: the open token and the advertising id are masked. Text that is no JSON
// is shown by its length only.
std::string MaskSecrets(std::string_view json);

class Request {
public:
    // `sessionId` is the session current when the request is made; it is renewed before each send.
    static Request New(RequestType type, std::shared_ptr<BasePayload> payload, std::string_view baseUrl,
                       std::int64_t sessionId, const PayloadFacts& facts);
    // A request as the plugin reports it failed: `data` there is the whole body sent, of which only the payload is
    // kept. A report without a type takes it from its address. Throws std::runtime_error naming a bad field.
    static Request FromJson(const Platform::Json& json, std::int64_t nowMilliseconds);
    static Request FromQueueJson(const Platform::Json& json); // As written by ToJson.

    // Whether a request read back may be sent again: one that the SDK queues (all but the health check), to its
    // endpoint below `baseUrl` and with its method. The queue file is outside input, and could name any server.
    bool IsReplayableTo(std::string_view baseUrl) const;

    Platform::Json ToJson() const;
    std::string ToString() const;

    // Before a send: the session id, and the payload's changing fields when it is still held.
    void Refresh(std::int64_t currentSessionId, const PayloadFacts& facts);
    // The HTTP body: empty for "GET", else {isOffline, isFail, sessionId, data}.
    std::string Body() const;

    RequestType type = RequestType::Health;
    std::string method;
    std::string url;
    int tryCount = 0;
    int statusCode = 0;
    bool isOffline = false;
    bool isFail = false;
    std::int64_t lastTryTs = 0;
    std::int64_t sessionId = 0;
    std::string data;

    std::string ActivityKind; // Empty for requests read back from JSON.
    std::string EventName;
    std::shared_ptr<BasePayload> Data;
};

} // namespace ZephrinSDK::Core
