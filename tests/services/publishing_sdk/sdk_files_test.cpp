// The SDK's files, each damaged in each way in turn: the next start says so, naming the file, and goes on from the
// last good copy with the ids, the install time, the server's token and the unsent requests that it held.
#include "tests/services/publishing_sdk/sdk_fixture.h"

#include "platform/save_store.h"
#include "services/publishing_sdk/file_utils.h"
#include "tests/support/file_damage.h"

#include <gmock/gmock.h>

#include <ranges>

namespace {

namespace fs = std::filesystem;
using namespace ZephrinSDK::Core;
using testing::Contains;
using Testing::Damage;
using Testing::FakeBackend;
using testing::HasSubstr;
using Testing::SdkRun;

constexpr std::string_view kServerId = "server-id-7";
constexpr std::string_view kToken = "server-token-secret";

struct SdkStart {
    std::string clientId;
    std::string zephrinId;
    std::int64_t firstInstallTime = 0;
    bool isFirstOpen = false;
    std::string sentToken;                  // In the app-open request.
    std::vector<std::string> restoredNames; // The failed requests taken back from the queue file.
    std::vector<std::string> lines;
};

class SdkFilesTest : public testing::Test {
protected:
    // A first start against the server: it hands out an id and a token, and one request fails and waits in the queue
    // when the app goes to the background.
    void SetUp() override {
        backend.AnswerOpenWithEventsOn(std::string(kServerId));
        SdkRun first(data.Path(), {.backend = &backend});
        Zephrin::Initialize();
        ASSERT_TRUE(first.RunUntil([] { return Zephrin::IsReady(); }));
        first.Core().OnFailedRequest(Testing::FailureReport("kept", backend.BaseUrl() + "/events"));
        first.test.world.SetFocused(false);
        played = {first.Core().ClientId(), first.Core().ZephrinId(), first.Core().firstInstallTime};
        // From here on the server is down, so that whatever the next start knows comes from the files.
        backend.Answer("/v2/user/open", 500, "{}");
    }

    // A later start, an hour on, which could only tell a new install time from the old by the clock.
    SdkStart Start() {
        const std::size_t arrivalsBefore = backend.Arrivals().size();
        SdkRun run(data.Path(), {.backend = &backend, .openTimeout = 1});
        run.test.host.Get<Platform::SimulatedClock>().Advance(3600);
        Zephrin::Initialize();
        // The core's first frame takes the queue back. Later ones may drop it: with the server down the default
        // settings, which collect no events, are in force.
        run.Run(2.0 / 60);
        SdkStart start;
        start.restoredNames = Testing::FailedNames(run.Core());
        EXPECT_TRUE(run.RunUntil([] { return Zephrin::IsReady(); }));
        start.clientId = run.Core().ClientId();
        start.zephrinId = run.Core().ZephrinId();
        start.firstInstallTime = run.Core().firstInstallTime;
        start.isFirstOpen = run.Core().isFirstOpen;
        // The run's frames wait for the server's answers, so the open request is in before start-up goes on.
        for (const FakeBackend::Arrival& arrival : backend.Arrivals() | std::views::drop(arrivalsBefore))
            if (arrival.path == "/v2/user/open")
                start.sentToken = arrival.Payload().value("token", "");
        start.lines = run.log.Texts();
        return start;
    }

    fs::path PathOf(FileType type) const { return data.Path() / FileUtils::PathOf(type); }

    Testing::TempFolder data;
    FakeBackend backend;
    SdkStart played;
};

TEST_F(SdkFilesTest, ADamagedOrMissingFileIsLoggedAndItsLastGoodCopyTakesItsPlace) {
    Testing::TempFolder spare;
    const fs::path pristine = spare.Path() / "pristine";
    fs::copy(data.Path(), pristine, fs::copy_options::recursive);
    for (const FileType type :
         {FileType::ZephrinId, FileType::FirstInstallTime, FileType::OpenResponseCache, FileType::ZephrinDataQueue})
        for (const Damage damage : Testing::kEveryDamage) {
            SCOPED_TRACE(fmt::format("{} {}", FileUtils::PathOf(type), Testing::NameOf(damage)));
            fs::remove_all(data.Path());
            fs::copy(pristine, data.Path(), fs::copy_options::recursive);
            Testing::Inflict(damage, PathOf(type));

            const SdkStart start = Start();
            EXPECT_THAT(
                start.lines,
                Contains(HasSubstr(fmt::format("Save file {} is {}: using its last good copy", FileUtils::PathOf(type),
                                               damage == Damage::Missing ? "missing" : "damaged"))));
            EXPECT_EQ(start.clientId, played.clientId);
            EXPECT_EQ(start.zephrinId, kServerId);
            EXPECT_FALSE(start.isFirstOpen);
            EXPECT_EQ(start.firstInstallTime, played.firstInstallTime);
            EXPECT_EQ(start.sentToken, kToken);
            EXPECT_THAT(start.restoredNames, Contains("kept"));
        }
}

// With the copy damaged too, nothing is left to go on: the file counts as absent, and says so, rather than being read
// as other ids or another time, and it is kept aside for a look.
TEST_F(SdkFilesTest, AFileDamagedWithItsCopyIsMovedAsideAndReadsAsAbsent) {
    const std::string copySuffix(Platform::SaveStore::kCopySuffix);
    for (const FileType type : {FileType::ZephrinId, FileType::FirstInstallTime}) {
        Testing::Inflict(Damage::BitFlipped, PathOf(type));
        Testing::Inflict(Damage::Truncated, PathOf(type).string() + copySuffix);
    }
    const SdkStart start = Start();
    for (const FileType type : {FileType::ZephrinId, FileType::FirstInstallTime}) {
        const std::string path = FileUtils::PathOf(type);
        EXPECT_THAT(start.lines, Contains(HasSubstr(path + " is damaged, and so is its last good copy")));
        EXPECT_TRUE(fs::exists(PathOf(type).string() + ".1.damaged")) << path;
    }
    EXPECT_NE(start.clientId, played.clientId);
    EXPECT_TRUE(start.isFirstOpen);
    EXPECT_EQ(start.zephrinId, start.clientId); // The server is down.
    EXPECT_NE(start.firstInstallTime, played.firstInstallTime);
    EXPECT_THAT(start.restoredNames, Contains("kept"));
}

// The ".json" files as they were written before they carried a checksum are bare JSON, and still read.
TEST_F(SdkFilesTest, FilesWrittenWithoutAChecksumStillRead) {
    Testing::WriteWhole(PathOf(FileType::ZephrinId),
                        nlohmann::json{{"zephrinId", kServerId}, {"clientId", played.clientId}}.dump());
    Testing::WriteWhole(PathOf(FileType::ZephrinDataQueue), R"({"queue":[]})");
    const SdkStart start = Start();
    EXPECT_EQ(start.clientId, played.clientId);
    EXPECT_EQ(start.zephrinId, kServerId);
    EXPECT_THAT(start.lines, testing::Not(Contains(HasSubstr("damaged"))));
}

} // namespace
