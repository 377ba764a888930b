// HTTP and HTTPS requests that never block a frame. Send returns a call that a routine waits on:
//     auto call = http.Send({.url = address});
//     co_await Until([call] { return call->isDone; });
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    float timeoutSeconds = 15; // Real time, for the whole exchange.
};

// Dropping the last pointer to a call cancels it.
struct HttpCall {
    bool isDone = false;
    int status = 0; // 0 when no answer came.
    std::string body;
    std::string error; // Why no answer came. It never holds the address, so it may be logged.

    bool Succeeded() const { return isDone && status >= 200 && status < 300; }
};

class Http {
public:
    Http();
    ~Http();

    [[nodiscard]] std::shared_ptr<const HttpCall> Send(const HttpRequest& request);

    // Whether the device has any network beyond itself.
    bool IsNetworkReachable() const;

    // For the application, once a frame: moves the calls on.
    void Poll();
    bool IsBusy() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Platform
