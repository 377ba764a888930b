// A real HTTP server on a free loopback port, for tests of anything that talks to one.
// It answers every method with the reply last set for the request's path, or else the one last set for all paths,
// and remembers what it was asked.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target; // Path and query.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = "/") const;
    // An address at which nothing listens.
    static std::string DeadUrl();

    void Reply(int status, std::string body);
    // For one path (without the query) only, over the reply for all.
    void ReplyTo(const std::string& path, int status, std::string body);
    // Keeps requests waiting until Release or the server's end: a slow server, or one that never answers.
    void Hold();
    void Release();
    bool IsHeld() const;

    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Testing
