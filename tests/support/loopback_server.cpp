/*
 * Runs an HTTP server on a thread of its own while the test sets replies and reads requests from
 * another. Both sides meet in State, under its one mutex. A request is recorded, waits while the
 * server is held, and only then gets its reply picked.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

namespace Testing {

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable released;
    bool isHeld = false;
    std::pair<int, std::string> reply{200, ""};
    std::map<std::string, std::pair<int, std::string>> repliesByPath;
    std::vector<Request> requests;

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so a test can already see a request that is being held.
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // Waiting gives up the mutex, so the test can still call Reply or Release. The reply is
        // looked up afterwards, so one set during the hold counts.
        released.wait(lock, [this] { return !isHeld; });
        // Looked up without the query: "/a?x=1" is recorded whole as the target but finds the
        // reply set for "/a".
        const auto found = repliesByPath.find(request.path);
        const auto& [status, body] = found != repliesByPath.end() ? found->second : reply;
        response.status = status;
        response.set_content(body, "application/json");
    }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    httplib::Server& server = _state->server;
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, _state.get());
    server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
    server.set_keep_alive_max_count(1); // An idle connection would hold up the server's end.
    // Binding comes before the thread starts, so the port is known here and a failure can be
    // thrown to the test.
    _state->port = server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0)
        throw std::runtime_error("no loopback port is free");
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    // Without this wait the destructor could call stop before listening had begun.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a handler still waiting on the hold would keep the server thread from
    // ending, and the join would hang.
    Release();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _state->port, path);
}

std::string LoopbackServer::DeadUrl() {
    return "http://127.0.0.1:1/";
}

void LoopbackServer::Reply(int status, std::string body) {
    const std::scoped_lock lock(_state->mutex);
    _state->reply = {status, std::move(body)};
}

void LoopbackServer::ReplyTo(const std::string& path, int status, std::string body) {
    const std::scoped_lock lock(_state->mutex);
    _state->repliesByPath[path] = {status, std::move(body)};
}

void LoopbackServer::Hold() {
    const std::scoped_lock lock(_state->mutex);
    _state->isHeld = true;
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(_state->mutex);
    _state->isHeld = false;
    _state->released.notify_all();
}

bool LoopbackServer::IsHeld() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->isHeld;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

} // namespace Testing
