#include "engine/scene/scenes.h"
#include "game/lands/sdk_initializer.h"
#include "game/lands/start_up_services.h"
#include "tests/support/content_world.h"

#include <gmock/gmock.h>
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
        Engine::Shared<Game::StartUpServices>().publishingSdk = std::make_unique<HeldService>(sdkBegun);
        run.Write("scenes/Initialize.json", R"({ "scene": [] })");
        run.Load(R"([{ "name": "StartUp", "components": { "SDKInitializer": {} } }])");
    }

    HeldService& Sdk() { return static_cast<HeldService&>(*Engine::Shared<Game::StartUpServices>().publishingSdk); }

    int sdkBegun = 0;
    Testing::ContentWorld run;
};

bool IsInitializeLoaded() {
    return Engine::Shared<Engine::Scenes>().Find("Initialize") != nullptr;
}

TEST_F(Chain, WaitsForTheSdkAndTakesItsReportOnce) {
    EXPECT_EQ(sdkBegun, 1);
    run.Step(30);
    EXPECT_FALSE(IsInitializeLoaded()); // Nothing goes on before the SDK reports.

    Sdk().Report();
    Sdk().Report(); // A second report changes nothing.
    run.Step(3);
    EXPECT_TRUE(IsInitializeLoaded());
    // This persistent scene is empty, which the chain reports once, however often the SDK said it was ready.
    EXPECT_THAT(run.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no PrelandSystemContainer")));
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
