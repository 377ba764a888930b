#include "game/lands/sdk_initializer.h"
#include "game/lands/start_up_services.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

// A service that reports ready only when the test says so, as often as it says so.
class HeldService : public Game::StartUpService {
public:
    explicit HeldService(int& begun) : _begun(begun) {}

    std::string_view Name() const override { return "held"; }
    void Begin(std::function<void()> ready) override {
        ++_begun;
        _ready = std::move(ready);
    }
    void Report() const { _ready(); }

private:
    int& _begun;
    std::function<void()> _ready;
};

struct Chain : testing::Test {
    Chain() {
        auto& services = Engine::Shared<Game::StartUpServices>();
        services.publishingSdk = std::make_unique<HeldService>(sdkBegun);
        services.ads = std::make_unique<HeldService>(adsBegun);
        run.Load(R"([{ "name": "StartUp", "components": { "SDKInitializer": {} } }])");
    }

    HeldService& Sdk() { return static_cast<HeldService&>(*Engine::Shared<Game::StartUpServices>().publishingSdk); }
    HeldService& Ads() { return static_cast<HeldService&>(*Engine::Shared<Game::StartUpServices>().ads); }

    int sdkBegun = 0;
    int adsBegun = 0;
    Testing::ContentWorld run;
};

TEST_F(Chain, WaitsForEachServiceAndTakesTheSdksReportOnce) {
    EXPECT_EQ(sdkBegun, 1);
    run.Step(30);
    EXPECT_EQ(adsBegun, 0); // Nothing goes on before the SDK reports.

    Sdk().Report();
    Sdk().Report(); // A second report changes nothing.
    run.Step();
    EXPECT_EQ(adsBegun, 1);
    EXPECT_FALSE(Game::SDKInitializer::Instance()->IsSDKLoadComplete());
}

TEST_F(Chain, CallsALateSubscriberToTheEndOfStartUpAtOnceAndOnce) {
    Game::SDKInitializer& chain = *Game::SDKInitializer::Instance();
    int early = 0;
    int late = 0;
    chain.OnSDKLoadComplete().Subscribe(&chain, [&] { ++early; });
    chain.InvokeSDKInitialization();
    chain.OnSDKLoadComplete().Subscribe(&chain, [&] { ++late; });
    EXPECT_EQ(late, 1);
    chain.InvokeSDKInitialization();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

} // namespace
