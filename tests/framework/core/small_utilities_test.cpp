#include "framework/core/events/event_listeners.h"
#include "framework/core/utilities/arithmetic.h"
#include "framework/core/utilities/device_type_checker.h"
#include "framework/core/utilities/internet_connection_checker.h"
#include "framework/core/utilities/ray_caster.h"
#include "framework/core/utilities/spawner.h"
#include "framework/core/utilities/target_looker.h"
#include "framework/core/utilities/url_handler.h"

#include "engine/models/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls/button.h"
#include "platform/app_info.h"
#include "platform/input.h"
#include "platform/links.h"
#include "platform/stand_ins.h"
#include "tests/support/field_setter.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

class SmallUtilitiesTest : public testing::Test {
protected:
    SmallUtilitiesTest() { Platform::ProvideStandIns(world.host); }
    Testing::TestWorld world;
};

TEST_F(SmallUtilitiesTest, AMailLinkCannotBeBentByTheAddressItIsGiven) {
    // The address tries to add a cc field of its own. Its & and = must come out as %26 and %3D, so
    // they stay part of the address, while @ is kept as it is.
    URLHandler::SendEmail("help@melvra.example&cc=all@else.example", "Melvra", "Line one\n---DO NOT CHANGE---");
    const std::vector<std::string>& opened = Engine::Service<Platform::RecordedLinks>().opened;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(
        opened[0],
        "mailto:help@melvra.example%26cc%3Dall@else.example?subject=Melvra&body=Line%20one%0A---DO%20NOT%20CHANGE---");
    EXPECT_EQ(URLHandler::EscapeUrl("a b+c"), "a%20b%2Bc");
}

TEST_F(SmallUtilitiesTest, TabletsAreLargeScreensThatAreNotLongAndNarrow) {
    auto& input = Engine::Service<Platform::Input>();
    auto& device = Engine::Service<Platform::DeviceInfo>();
    struct Case {
        glm::ivec2 pixels;
        float dotsPerInch;
        bool isTablet;
    };
    // The size is the pixel diagonal over the density: 2048 by 1536 gives 2560 pixels, and 2560 /
    // 264 is about 9.7 inches. Each of the other two rows fails just one condition, shape or size.
    for (const Case& screen : {Case{{2400, 1080}, 200, false},    // 13 inches, but twice as long as wide
                               Case{{2048, 1536}, 264, true},     // 9.7 inches, four by three
                               Case{{1600, 1200}, 400, false}}) { // Four by three, but 5 inches
        input.SetScreenSize(screen.pixels);
        device.dotsPerInch = screen.dotsPerInch;
        EXPECT_EQ(DeviceTypeChecker::IsTablet(), screen.isTablet) << screen.pixels.x << "x" << screen.pixels.y;
    }
    // Relies on the last row still being set: 1600 by 1200 has a diagonal of 2000 pixels, and 2000
    // / 400 is 5.
    EXPECT_NEAR(DeviceTypeChecker::DeviceDiagonalSizeInInches(), 5, 1e-4);
}

TEST(ArithmeticTest, FibonacciAndBits) {
    const std::vector<int> fibonacci = {0, 1, 1, 2, 3, 5, 8, 13, 21, 34, 55};
    for (int n = 0; n < static_cast<int>(fibonacci.size()); ++n)
        EXPECT_EQ(Fibonacci::Binet(n), fibonacci[n]) << n;
    // The largest Fibonacci number that fits a 32-bit int; the next, 2,971,215,073, is past the
    // limit of 2,147,483,647.
    EXPECT_EQ(Fibonacci::Binet(46), 1'836'311'903);
    EXPECT_FLOAT_EQ(Fibonacci::Simple(100, 0.15f), 115);

    // Bits count from 0 at the right, so bit 3 is worth 8 and 1 becomes 9.
    EXPECT_EQ(Bitwise::SetBitValue(3, 0b0001), 0b1001);
    EXPECT_EQ(Bitwise::ResetBitValue(0, 0b1001), 0b1000);
    EXPECT_EQ(Bitwise::GetBitValue(3, 0b1000), 1);
    EXPECT_EQ(Bitwise::GetBitValue(2, 0b1000), 0);
    // Bit 31 is the sign bit, so setting it alone gives the smallest int.
    EXPECT_EQ(Bitwise::SetBitValue(31, 0), std::numeric_limits<int>::min());
    // Positions outside 0 to 31 leave the value as it was and read as 0, even from -1, where all
    // the bits are set.
    EXPECT_EQ(Bitwise::SetBitValue(32, 5), 5);
    EXPECT_EQ(Bitwise::ResetBitValue(-1, 5), 5);
    EXPECT_EQ(Bitwise::GetBitValue(40, -1), 0);
}

// A network that a test switches on and off.
class CheckerUnderTest : public InternetConnectionChecker {
public:
    bool isReachable = true;

private:
    bool IsNetworkReachable() const override { return isReachable; }
};

TEST_F(SmallUtilitiesTest, EachChangeOfTheNetworkIsReportedOnce) {
    VoidEvent connected;
    VoidEvent disconnected;
    Engine::Object& object = Engine::Object::Create("Checker");
    // Kept inactive until its events and button are set, so that the checker does not start
    // without them.
    object.SetActive(false);
    CheckerUnderTest& checker = object.Add<CheckerUnderTest>();
    Engine::Button& tryAgain = Engine::Object::Create("TryAgain", &object).Add<Engine::Button>();
    Testing::SetFields(checker,
                       {{"onConnected", &connected}, {"onDisconnected", &disconnected}, {"tryAgainButton", &tryAgain}});
    object.SetActive(true);

    std::vector<std::string> heard;
    VoidEventListener& onUp = Engine::Object::Create("Up").Add<VoidEventListener>();
    onUp.SetGameEvent(connected);
    onUp.eventResponse.Subscribe(&onUp, [&] { heard.push_back("up"); });
    VoidEventListener& onDown = Engine::Object::Create("Down").Add<VoidEventListener>();
    onDown.SetGameEvent(disconnected);
    onDown.eventResponse.Subscribe(&onDown, [&] { heard.push_back("down"); });

    // Fifty steps stay short of the one-second wait and the next fifteen pass it.
    world.Step(50);
    EXPECT_TRUE(heard.empty()) << "the first check comes after a second";
    world.Step(15);
    EXPECT_EQ(heard, (std::vector<std::string>{"up"}));
    EXPECT_FALSE(tryAgain.interactable);

    checker.isReachable = false;
    // Long enough for several checks in the same state, of which only the first may raise an
    // event.
    world.Step(200);
    checker.isReachable = true;
    world.Step(200);
    EXPECT_EQ(heard, (std::vector<std::string>{"up", "down", "up"}));
    EXPECT_EQ(checker.Status(), InternetStatus::Connected);
}

TEST_F(SmallUtilitiesTest, TheRayReportsWhatItStartsKeepsAndStopsHitting) {
    Engine::Object& wall = Engine::Object::Create("Wall");
    wall.SetPosition({0, 0, 5});
    wall.Add<Engine::BoxCollider>();
    Engine::Object& object = Engine::Object::Create("Eye");
    RayCaster& ray = object.Add<RayCaster>();
    // The wall stands at z = 5, within the ray's length of 10, straight ahead of the unturned eye.
    ray.startTransform = object;
    ray.rayLength = 10;

    std::vector<std::string> heard;
    ray.onRayEnter.Subscribe(&ray, [&](Engine::Collider& hit) { heard.push_back("enter " + hit.GetObject().Name()); });
    ray.onRayStay.Subscribe(&ray, [&](Engine::Collider& hit) { heard.push_back("stay " + hit.GetObject().Name()); });
    ray.onRayExit.Subscribe(&ray, [&](Engine::Collider& hit) { heard.push_back("exit " + hit.GetObject().Name()); });

    EXPECT_TRUE(ray.CastRay());
    EXPECT_TRUE(ray.CastRay());
    // Half a turn about the vertical axis points the ray away from the wall. The first miss
    // reports the exit, the second reports nothing.
    object.SetRotation(Engine::FromEuler({0, 180, 0}));
    EXPECT_FALSE(ray.CastRay());
    EXPECT_FALSE(ray.CastRay());
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Wall", "stay Wall", "exit Wall"}));
}

TEST(RaycastExtensionsTest, TheClosestOfTheCountedHitsWinsAndTheEarlierOfEquals) {
    std::vector<Engine::RaycastHit> hits(4);
    for (const auto& [index, distance] : std::vector<std::pair<int, float>>{{0, 3}, {1, 2}, {2, 2}, {3, 1}})
        hits[index].distance = distance;
    // Only the first three entries count, so the distance of 1 at index 3 is passed over. Indices
    // 1 and 2 tie at 2, and the earlier one wins.
    EXPECT_EQ(RaycastExtensions::FindClosestHit(hits, 3), &hits[1]);
    EXPECT_EQ(RaycastExtensions::FindClosestHit(hits, 0), nullptr);
}

TEST_F(SmallUtilitiesTest, TheClosestFreePointIsChosenAmongTheActiveOnes) {
    Engine::Object& object = Engine::Object::Create("Spawner");
    // The spawner gets its points while its object is inactive and is switched on only when they
    // are all there.
    object.SetActive(false);
    std::vector<Engine::Object*> points;
    for (const float x : {1.0f, 2.0f, 4.0f}) {
        points.push_back(&Engine::Object::Create("Point", &object));
        points.back()->SetPosition({x, 0, 0});
    }
    Spawner& spawner = object.Add<Spawner>();
    spawner.place1SpawnPoints = {points.begin(), points.end()};
    object.SetActive(true);
    world.Step();

    // With the point at x = 1 switched off, active[0] stands for points[1] and active[1] for
    // points[2].
    points[0]->SetActive(false);
    std::vector<SpawnPoint*> active = spawner.GetPoints(SpawnPlace::Place1);
    EXPECT_EQ(active.size(), 2u);
    EXPECT_TRUE(spawner.GetPoints(SpawnPlace::Place2).empty());
    EXPECT_EQ(Spawner::GetClosestAvailablePointFor({0, 0, 0}, active)->transform.Get(), points[1]);
    // Taking a point does not drop it from the list; the search skips it by this flag, and with
    // both taken it returns null.
    active[0]->IsEmpty = false;
    EXPECT_EQ(Spawner::GetClosestAvailablePointFor({0, 0, 0}, active)->transform.Get(), points[2]);
    active[1]->IsEmpty = false;
    EXPECT_EQ(Spawner::GetClosestAvailablePointFor({0, 0, 0}, active), nullptr);
}

TEST_F(SmallUtilitiesTest, ALookerTurnsAwayFromItsTargetAndHidesUpClose) {
    Engine::Object& target = Engine::Object::Create("Camera");
    Engine::Object& sign = Engine::Object::Create("Sign");
    sign.SetPosition({0, 0, 10});
    Engine::ModelRenderer& model = Engine::Object::Create("Model", &sign).Add<Engine::ModelRenderer>();
    TargetLooker& looker = sign.Add<TargetLooker>();
    looker.target = target;
    looker.hideRendererWhenClose = true;

    target.SetPosition({10, 0, 10});
    world.Step();
    // From the sign at (0, 0, 10) the target lies toward +x, so a front turned away from it points
    // to -x.
    EXPECT_NEAR(glm::distance(sign.Forward(), Engine::Vec3(-1, 0, 0)), 0, 1e-4) << "its front points away";
    EXPECT_TRUE(model.IsEnabled());

    // The distance falls from 10 to 2, which must be near enough to hide the model.
    target.SetPosition({0, 0, 12});
    world.Step();
    EXPECT_FALSE(model.IsEnabled());
}

} // namespace
