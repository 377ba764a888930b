/*
 * Runs the HTTP client against a loopback server owned by the fixture. Send hands back a shared
 * call, and polling the client carries it on until isDone is set. Holding the server's answers
 * lets a test look at a call still under way, or let it time out.
 */
#include "platform/http.h"

#include "tests/support/loopback_server.h"

#include <gtest/gtest.h>

#include <thread>

namespace Platform {
namespace {

struct HttpTest : testing::Test {
    // Real time, as the network takes it, but with an end: a call that never finishes fails the test, not the run.
    void PollUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (http.Poll(); !condition(); http.Poll()) {
            // This assertion leaves only the helper, so after a timeout the test itself goes on
            // with an unfinished call.
            ASSERT_LT(std::chrono::steady_clock::now(), end) << "the condition never came";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    HttpCall Exchange(const HttpRequest& request) {
        const auto call = http.Send(request);
        PollUntil([&] { return call->isDone; });
        return *call;
    }

    Testing::LoopbackServer server;
    Http http;
};

TEST_F(HttpTest, SendsTheRequestAndBringsBackTheAnswer) {
    // The length is given because the text holds a null byte; without it the string would end at
    // "a".
    const std::string payload("a\0b", 3);
    server.Reply(201, "made");
    const HttpCall call =
        Exchange({.url = server.Url("/events?v=1"), .method = "POST", .headers = {{"X-Key", "k"}}, .body = payload});

    EXPECT_TRUE(call.Succeeded());
    EXPECT_EQ(call.body, "made");
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method + request.target, "POST/events?v=1");
    EXPECT_EQ(request.headers.at("X-Key"), "k");
    EXPECT_EQ(request.body, payload);

    // An error status is still an answer: the call finishes and keeps its status, but does not
    // count as succeeded.
    server.Reply(503, "busy");
    const HttpCall refused = Exchange({.url = server.Url()});
    EXPECT_FALSE(refused.Succeeded());
    EXPECT_EQ(refused.status, 503);
}

TEST_F(HttpTest, PollingGoesOnWhileAServerIsSlow) {
    server.Hold();
    const auto call = http.Send({.url = server.Url()});
    PollUntil([&] { return !server.Requests().empty(); });
    EXPECT_FALSE(call->isDone);

    server.Release();
    PollUntil([&] { return call->isDone; });
    EXPECT_TRUE(call->Succeeded());
}

TEST_F(HttpTest, ARequestThatGetsNoAnswerEndsWithAReason) {
    server.Hold();
    // The hold is what makes the first request run out its 0.05 seconds. The last one carries a
    // line break in a header value, which would otherwise start a header of its own.
    const HttpRequest requests[] = {{.url = server.Url(), .timeoutSeconds = 0.05f},
                                    {.url = Testing::LoopbackServer::DeadUrl()},
                                    {.url = "file:///etc/passwd"},
                                    {.url = ""},
                                    {.url = server.Url(), .headers = {{"X-Key", "k\r\nX-Other: 1"}}}};
    for (const HttpRequest& request : requests) {
        const HttpCall call = Exchange(request);
        EXPECT_EQ(call.status, 0) << request.url;
        EXPECT_EQ(call.body, "") << request.url;
        EXPECT_NE(call.error, "") << request.url;
    }
}

TEST_F(HttpTest, DroppingACallCancelsIt) {
    server.Hold();
    auto call = http.Send({.url = server.Url()});
    http.Poll();
    EXPECT_TRUE(http.IsBusy());

    // This was the test's only handle on the call, and one more poll must leave the client idle.
    call.reset();
    http.Poll();
    EXPECT_FALSE(http.IsBusy());
}

} // namespace
} // namespace Platform
