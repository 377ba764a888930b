// The SDK's client of its backend. Requests are signed with the app secret: "Authorization" is the lower-case hex
// HMAC-SHA256 of the exact body sent (the empty text for a "GET"). Neither the secret nor that value is ever logged.
// With no base URL set, the answers that start-up waits for come from the device itself on the next frame.
#pragma once

#include "engine/base/tracked.h"
#include "engine/routines/routine.h"
#include "services/publishing_sdk/request.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform {
class Http;
class PublishingPlugin;
} // namespace Platform

namespace ZephrinSDK::Core {

struct Response {
    std::int64_t ResponseCode = 0;
    bool IsConnectionError = false;
    bool IsProtocolError = false;
    bool Success = false;
    std::string Message;
    std::string Text; // The answer's body.
};

class ZephrinAPI : public Engine::Tracked {
public:
    static constexpr std::size_t MaxFailedCount = 250;
    using Callback = std::function<void(const Response&)>;

    struct Options {
        std::string appId;
        std::string appSecret;
        std::string baseUrl;
    };

    // `failedQueue` belongs to the core and outlives this client.
    ZephrinAPI(Options options, Platform::PublishingPlugin& plugin, Platform::Http& http,
               std::vector<Request>& failedQueue);

    const std::string& BaseUrl() const { return _options.baseUrl; }

    // Signs the request and hands it to the plugin, which reports it back only if it fails. Call after Refresh.
    void NativeSend(const Request& request);
    // Sends the request itself and calls `onSuccess` or `onFail` by the transfer's result.
    Engine::Routine RequestWithResponse(Request request, Callback onSuccess, Callback onFail);

    void EnqueueFailRequest(const std::string& requestJson, std::int64_t nowMilliseconds);
    void EnqueueFailRequest(Request request);

    // The headers of a signed request.
    std::vector<std::pair<std::string, std::string>> Headers(const std::string& body) const;

private:
    // What the device answers in place of a server.
    static Response AnswerLocally(const Request& request);

    Options _options;
    Platform::PublishingPlugin& _plugin;
    Platform::Http& _http;
    std::vector<Request>& _failedQueue;
};

} // namespace ZephrinSDK::Core
