#include "services/publishing_sdk/zephrin_api.h"

#include "platform/http.h"
#include "platform/json_text.h"
#include "platform/publishing_plugin.h"
#include "services/publishing_sdk/utils.h"
#include "services/publishing_sdk/zephrin_logger.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ZephrinSDK::Core {

using Platform::Json;

namespace {

std::string PathAndQuery(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t path = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    return std::string(path == std::string_view::npos ? "/" : url.substr(path));
}

} // namespace

ZephrinAPI::ZephrinAPI(Options options, Platform::PublishingPlugin& plugin, Platform::Http& http,
                       std::vector<Request>& failedQueue)
    : _options(std::move(options)), _plugin(plugin), _http(http), _failedQueue(failedQueue) {}

std::vector<std::pair<std::string, std::string>> ZephrinAPI::Headers(const std::string& body) const {
    return {{"Content-Type", "application/json"},
            {"Authorization", Utils::GenerateHash(body, _options.appSecret)},
            {"App-Id", _options.appId}};
}

void ZephrinAPI::NativeSend(const Request& request) {
    const std::string body = request.Body();
    ZephrinLogger::Log(fmt::format("Request {}:{} payload: {}", request.method, request.url, MaskSecrets(body)));
    _plugin.NativeRequest(request.method, request.url, body, _options.appId,
                          Utils::GenerateHash(body, _options.appSecret), request.tryCount);
}

Engine::Routine ZephrinAPI::RequestWithResponse(Request request, Callback onSuccess, Callback onFail) {
    ZephrinLogger::Log("Request url: " + request.url);
    const std::string body = request.Body();
    const std::string path = PathAndQuery(request.url);
    ZephrinLogger::Log(fmt::format("Request {}:{} payload: {}", request.method, path, MaskSecrets(body)));

    Response response;
    if (_options.baseUrl.empty()) {
        co_await Engine::NextFrame();
        response = AnswerLocally(request);
    } else {
        const auto call =
            _http.Send({.url = request.url, .method = request.method, .headers = Headers(body), .body = body});
        co_await Engine::Until([call] { return call->isDone; });
        response.ResponseCode = call->status;
        response.IsConnectionError = call->status == 0;
        response.IsProtocolError = call->status != 0 && !call->Succeeded();
        response.Success = call->Succeeded();
        response.Message = call->error;
        response.Text = call->body;
    }
    ZephrinLogger::Log(fmt::format("Response url {}: {}", path, MaskSecrets(response.Text)));

    if (response.Success)
        onSuccess(response);
    else {
        const std::string_view kind = response.IsConnectionError ? "Request Error" : "Protocol Error";
        ZephrinLogger::LogWarning(fmt::format("{}: {}\nUrl: {}", kind, response.Message, request.url));
        onFail(response);
    }
}

Response ZephrinAPI::AnswerLocally(const Request& request) {
    Response response{.ResponseCode = 200, .Success = true, .Text = "{}"};
    if (request.type != RequestType::UserOpen)
        return response;
    const Json payload = Platform::ParseJsonOrDiscarded(request.data);
    std::string id = Utils::GetStringFromDictionary(payload, "zephrinId");
    if (id.empty())
        id = Utils::GetStringFromDictionary(payload, "clientId");
    response.Text = Json{{"zephrinId", id},
                         {"token", ""},
                         {"settings",
                          {{"isEventCollectionEnabled", false},
                           {"isReachabilityCheckEnabled", false},
                           {"isDiagnosticsEnabled", false},
                           {"isMemoryUsageEnabled", false},
                           {"isRequestLogicEnabled", true},
                           {"disabledActivityKinds", Json::array()},
                           {"disabledEventNames", Json::array()}}},
                         {"compliance", Json::object()}}
                        .dump();
    return response;
}

void ZephrinAPI::EnqueueFailRequest(const std::string& requestJson, std::int64_t nowMilliseconds) {
    try {
        const Json json = Platform::ParseJson(requestJson);
        EnqueueFailRequest(Request::FromJson(json, nowMilliseconds));
    } catch (const std::exception& error) {
        ZephrinLogger::LogWarning(fmt::format("A failed request could not be read back: {}", error.what()));
    }
}

void ZephrinAPI::EnqueueFailRequest(Request request) {
    if (_failedQueue.size() >= MaxFailedCount) {
        ZephrinLogger::LogWarning(fmt::format("Failed queue size ${}", _failedQueue.size()));
        return;
    }
    ZephrinLogger::Log("Failed request added to queue $" + request.url);
    _failedQueue.push_back(std::move(request));
}

} // namespace ZephrinSDK::Core
