/*
 * Fills a log bounded at 200 bytes and checks the size of both files and the newest line.
 */
#include "platform/analytics_services.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

TEST(AnalyticsLogTest, TheFileNeverGrowsPastItsBoundAndKeepsOneOlderCopy) {
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "logs/analytics.jsonl";
    Platform::AnalyticsLog log(file, 200);
    // A line takes 67 or 68 bytes with its line end, so at most two fit and forty events turn the
    // file over many times.
    for (int event = 0; event < 40; ++event)
        log.AddDesignEvent("farm:stand_" + std::to_string(event) + ":upgrade:money:no_level");

    EXPECT_LE(std::filesystem::file_size(file), 200u);
    std::filesystem::path older = file;
    older += ".old";
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(older), 200u);
    std::ifstream newest(file);
    std::string last;
    for (std::string line; std::getline(newest, line);)
        last = line;
    EXPECT_EQ(last, R"({"service":"design","event":"farm:stand_39:upgrade:money:no_level"})");
}

} // namespace
