#include "services/publishing_sdk/payloads.h"
#include "services/publishing_sdk/request.h"
#include "services/publishing_sdk/utils.h"
#include "services/publishing_sdk/zephrin_core.h"

#include "platform/stand_ins.h"
#include "tests/support/test_world.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace ZephrinSDK::Core;
using testing::ElementsAre;
using testing::HasSubstr;

// The keys come out in the order the JSON type iterates them. One check below expects isOffline
// before isFail, so a type that sorted its keys would not pass.
std::vector<std::string> Keys(const Platform::Json& json) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    return keys;
}

struct SdkRecordsTest : testing::Test {
    // The member is declared below but still built before this body runs, so its host already
    // exists here.
    SdkRecordsTest() { Platform::ProvideStandIns(test.host); }
    Testing::TestWorld test;
};

TEST_F(SdkRecordsTest, AnEventPayloadWritesItsFieldsInOrderWithParametersAsText) {
    int order = 7;
    // The facts hold a pointer to the counter, not a copy, so both requests below draw from it:
    // the first event gets 7 and the second 8. The counter must live as long as the facts are
    // used.
    const PayloadFacts facts{.zephrinId = "z", .clientId = "c", .nowMicroseconds = 42, .eventOrder = &order};
    auto first = std::make_shared<EventPayload>(ActivityKind::AdImpression, "ad_impression", 2, "", 0,
                                                Params().Set("value", 0.5).Set("network", std::string("own")));
    auto second = std::make_shared<EventPayload>(ActivityKind::Event, "plain", -1, "", 0, std::nullopt);
    const Request sent = Request::New(RequestType::Events, first, "http://h/v2", 99, facts);
    // The returned request is dropped on purpose: what counts is that building it numbers the
    // shared payload, which is read below through the same pointer.
    Request::New(RequestType::Events, second, "http://h/v2", 99, facts);

    const Platform::Json json = Platform::Json::parse(sent.data);
    const std::vector<std::string> keys = Keys(json);
    EXPECT_EQ(keys.front(), "platform");
    // Only the first key and the last eight are pinned, so the common fields between them may
    // change without breaking this check.
    EXPECT_THAT(std::vector(keys.end() - 8, keys.end()),
                ElementsAre("activityKind", "eventName", "eventOrder", "eventTimestamp", "level", "levelName",
                            "levelTime", "parameters"));
    EXPECT_EQ(json["activityKind"], "ad_impression");
    // The parameters are one string of JSON, not a nested object. "value" was set before
    // "network", yet "network" is written first, so here the keys come out sorted.
    EXPECT_EQ(json["parameters"]["values"], R"({"network":"own","value":0.5})");
    EXPECT_EQ(json["eventOrder"], 7);
    EXPECT_EQ(second->eventOrder, 8);
    // An event without parameters still writes both fields, as empty strings.
    EXPECT_EQ(Platform::Json::parse(second->ToJson().dump())["parameters"],
              Platform::Json::parse(R"({"values":"","customData":""})"));
    EXPECT_EQ(sent.url, "http://h/v2/events");
    EXPECT_EQ(sent.ActivityKind, "ad_impression");
    EXPECT_THAT(Keys(Platform::Json::parse(sent.Body())), ElementsAre("isOffline", "isFail", "sessionId", "data"));
}

TEST_F(SdkRecordsTest, ASessionPayloadCarriesItsTimesButNoSessionId) {
    SessionPayload session(0);
    // The payload does hold an id; the checks below show that its own JSON leaves it out under
    // either spelling.
    EXPECT_GT(session.SessionId(), 0);
    const Platform::Json json = session.ToJson();
    EXPECT_TRUE(json.contains("startTime") && json.contains("endTime"));
    EXPECT_FALSE(json.contains("sessionId") || json.contains("SessionId"));
}

TEST_F(SdkRecordsTest, AnOpenAnswerKeepsDefaultsForWhatItLacksAndNamesAFieldOfTheWrongKind) {
    // The settings name only two fields, so the reachability flag and the three disabled kinds
    // checked below come from the defaults.
    const OpenResponse partial = ReadOpenResponse(Platform::Json::parse(
        R"({"zephrinId": "z1", "settings": {"isEventCollectionEnabled": true, "appUpdate": {"updateType": "HARD"}}})"));
    EXPECT_EQ(partial.zephrinId, "z1");
    EXPECT_TRUE(partial.settings->isEventCollectionEnabled);
    EXPECT_TRUE(partial.settings->isReachabilityCheckEnabled);
    EXPECT_THAT(partial.settings->disabledActivityKinds, ElementsAre("session", "event", "att_update"));
    EXPECT_EQ(partial.settings->appUpdate->Type(), UpdateType::Hard);
    // An unknown update type falls back to the optional one instead of throwing.
    EXPECT_EQ(AppUpdate{.updateType = "nonsense"}.Type(), UpdateType::Optional);

    // The error must carry the full dotted path of the bad field; when the root itself has the
    // wrong kind, it is called "answer".
    const struct {
        std::string json;
        std::string field;
    } wrong[] = {
        {R"({"settings": {"disabledEventNames": [1]}})", "settings.disabledEventNames"},
        {R"({"compliance": {"blocked": {"isRequired": "yes"}}})", "compliance.blocked.isRequired"},
        {R"({"zephrinId": 5})", "zephrinId"},
        {R"([1, 2])", "answer"},
    };
    for (const auto& [json, field] : wrong) {
        try {
            ReadOpenResponse(Platform::Json::parse(json));
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << json;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(field));
        }
    }
}

TEST_F(SdkRecordsTest, AReportedFailureKeepsOnlyThePayloadAndTakesItsTypeFromTheAddress) {
    // The data is JSON inside a string, and its own "data" is a string of JSON again. Reading the
    // report peels off the outer wrapper and keeps {"a":1}.
    const Platform::Json report = {{"method", "POST"},
                                   {"url", "http://h/v2/events"},
                                   {"tryCount", 2},
                                   {"statusCode", 500},
                                   {"data", R"({"isOffline":false,"isFail":false,"sessionId":5,"data":"{\"a\":1}"})"}};
    const Request request = Request::FromJson(report, 1234);
    EXPECT_EQ(request.type, RequestType::Events);
    EXPECT_EQ(request.data, R"({"a":1})");
    EXPECT_EQ(request.lastTryTs, 1234);
    EXPECT_EQ(request.statusCode, 500);
    // The queue form must bring back whatever ToJson writes, or a request would change on its way
    // through the queue.
    const Request again = Request::FromQueueJson(request.ToJson());
    EXPECT_EQ(again.ToJson(), request.ToJson());
    EXPECT_THROW(Request::FromJson({{"url", "x"}, {"data", "not json"}}, 0), std::runtime_error);
}

TEST_F(SdkRecordsTest, AFailedRequestIsDueAfterItsBackOff) {
    const std::int64_t now = 100'000;
    // The waits fit 1000 doubled per try and must be strictly exceeded: three tries give 8000, so
    // 8000 is not yet due and 8001 is. At six tries the doubling no longer applies, as 1001 is
    // already enough.
    const struct {
        int tryCount;
        std::int64_t sinceLastTry;
        bool isDue;
    } cases[] = {{0, 1000, false}, {0, 1001, true},  {3, 7000, false}, {3, 8000, false},
                 {3, 8001, true},  {5, 32001, true}, {6, 1001, true},  {6, 999, false}};
    for (const auto& [tryCount, since, isDue] : cases) {
        Request request;
        request.tryCount = tryCount;
        request.lastTryTs = now - since;
        EXPECT_EQ(ZephrinCore::IsDue(request, now), isDue) << tryCount << " after " << since;
    }
}

TEST_F(SdkRecordsTest, SignaturesIdsNamesAndVersions) {
    EXPECT_EQ(Utils::GenerateHash("", "key"), "5d5d139563c95b5967b9bd9a8c9b233a9dedb45072794cd232dc1b74832607d0");
    const std::string ulid = Utils::GenerateUlid();
    EXPECT_EQ(ulid.size(), 26u);
    // The alphabet leaves out I, L, O and U, as ULIDs do.
    EXPECT_EQ(ulid.find_first_not_of("0123456789ABCDEFGHJKMNPQRSTVWXYZ"), std::string::npos);
    EXPECT_NE(Utils::GenerateUlid(), ulid);

    EXPECT_EQ(StringExtensions::ToSnakeCase("AdImpression"), "ad_impression");
    // A run of capitals is not split, so no underscore appears between the letters.
    EXPECT_EQ(StringExtensions::ToSnakeCase("ABC"), "abc");
    EXPECT_EQ(StringExtensions::ToSnakeCase("two words"), "two_words");
    EXPECT_EQ(StringExtensions::ToPascalCase("att_update"), "AttUpdate");
    EXPECT_EQ(EnumExtensions::ToEnum<AuthorizationStatus>("denied", true), AuthorizationStatus::Denied);
    EXPECT_EQ(EnumExtensions::ToEnum<AuthorizationStatus>("nothing", true), AuthorizationStatus::NotDetermined);

    using enum VersionComparisonResult;
    // Parts compare as numbers, so 1.10 is above 1.9. A missing part counts as 0, a part that is
    // no number equals 0 here, and an empty version equals any other in this table's one such
    // case.
    const struct {
        std::string_view a, b;
        VersionComparisonResult result;
    } versions[] = {{"", "2.0", Equal},       {"1.0.9", "1.1", Lesser}, {"1.2", "1.2.0", Equal},
                    {"1.10", "1.9", Greater}, {"1.a", "1.0", Equal},    {"2.17.6", "2.18.0", Lesser}};
    for (const auto& [a, b, result] : versions)
        EXPECT_EQ(VersionCheckUtils::CompareVersions(a, b), result) << a << " " << b;
}

TEST_F(SdkRecordsTest, DeviceFactsInTheBackendsSpelling) {
    // The backend keeps older codes for some languages, and knows no code for some others.
    const struct {
        // A bare "zh" has a code while "zh_CN" falls back to EN, as do unknown and empty locales.
        std::string_view locale, code;
    } languages[] = {{"de_DE", "DE"}, {"he_IL", "IW"}, {"id_ID", "IN"}, {"be_BY", "BY"}, {"hr_HR", "SH"},
                     {"zh", "ZH"},    {"zh_CN", "EN"}, {"hi_IN", "EN"}, {"xx_XX", "EN"}, {"", "EN"}};
    for (const auto& [locale, code] : languages)
        EXPECT_EQ(Utils::GetISOCodeBy(Utils::SystemLanguageOf(locale)), code) << locale;

    EXPECT_EQ(Utils::DeviceCpuArch("ARMv7 VFPv3", false), "ARM");
    EXPECT_EQ(Utils::DeviceCpuArch("arm64", true), "ARM64");
    EXPECT_EQ(Utils::DeviceCpuArch("n/a", true), "unsupported_identifier");
    EXPECT_EQ(Utils::DeviceCpuArch("x86_64", true), "x86_64");
    EXPECT_EQ(Utils::DeviceCpuArch("i686", false), "x86");
}

} // namespace
