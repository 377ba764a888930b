/*
 * Drives AttributionHelper with a recording receiver. The helper is static, so the connected
 * receiver and a report that is still waiting outlive a single call, and each test therefore
 * disconnects its receiver before that local object is destroyed. A record passes to the receiver
 * within the call, while the update request waits for the next world step.
 */
#include "framework/core/utilities/attribution_helper.h"

#include "tests/support/test_world.h"

#include <gmock/gmock.h>

namespace {

using namespace VornikStudio;
using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for the publishing SDK.
class FakeReceiver : public IUserAcquisitionReceiver {
public:
    void SetUserAcquisition(const AttributionRecord& record) override { records.push_back(record); }
    void Log(const std::string& message) override { lines.push_back(message); }
    void RequestUserUpdate() override { ++updates; }

    std::vector<AttributionRecord> records;
    std::vector<std::string> lines;
    int updates = 0;
};

AttributionRecord Organic(std::string adId) {
    return {.adId = std::move(adId), .network = "Organic", .costAmount = 0.25};
}

TEST(AttributionHelperTest, TheRecordIsHandedOverAtOnceAndTheUpdateRequestedOnTheNextFrame) {
    Testing::TestWorld world;
    FakeReceiver sdk;
    AttributionHelper::Connect(sdk);

    AttributionHelper::OnAttributionChange(Organic("a1"));
    ASSERT_EQ(sdk.records.size(), 1u);
    EXPECT_EQ(sdk.records[0].costAmount, 0.25);
    EXPECT_THAT(sdk.lines, ElementsAre(HasSubstr("a1")));
    EXPECT_THAT(sdk.lines[0], HasSubstr("Organic"));
    // Still zero here, since no frame has passed; the second step below shows that the request is
    // not repeated.
    EXPECT_EQ(sdk.updates, 0);

    world.Step();
    EXPECT_EQ(sdk.updates, 1);
    world.Step();
    EXPECT_EQ(sdk.updates, 1);
    AttributionHelper::Disconnect(sdk);
}

TEST(AttributionHelperTest, AReportBeforeTheSdkIsConnectedWaitsForItAndNoneReachesOneThatLeft) {
    Testing::TestWorld world;
    AttributionHelper::OnAttributionChange(Organic("early"));
    // Only the latest waiting report is kept: "later" replaces "early", and Connect delivers that
    // single record.
    AttributionHelper::OnAttributionChange(Organic("later"));

    FakeReceiver sdk;
    AttributionHelper::Connect(sdk);
    ASSERT_EQ(sdk.records.size(), 1u);
    EXPECT_EQ(sdk.records[0].adId, "later");

    AttributionHelper::OnAttributionChange(Organic("again"));
    // The report just above has left an update request pending; disconnecting before the step must
    // drop it.
    AttributionHelper::Disconnect(sdk);
    world.Step();
    EXPECT_EQ(sdk.updates, 0);
}

} // namespace
