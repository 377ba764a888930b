// Every tour in tests/playtest/tours played through the playtest driver, and the tour files' reader and player
// themselves: what a line may expect, and how a tour that goes wrong says where.
#include "tests/support/playtest_answers.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;
using Testing::Tour;
using Testing::TourCheck;
using Testing::TourValues;

// Called while the tests are registered, so a new .tour file in the folder becomes a test with no
// change here. Subfolders are not searched.
std::vector<fs::path> TourFiles() {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(Testing::kSourceFolder / "tests/playtest/tours"))
        if (entry.path().extension() == ".tour")
            files.push_back(entry.path());
    // A directory is listed in no promised order; sorting keeps the order of the tests the same on
    // every machine.
    std::ranges::sort(files);
    return files;
}

class Tours : public testing::TestWithParam<fs::path> {};

// Play answers with an empty text when all went well and with the reason otherwise, so comparing
// with "" prints the reason on failure. Each tour gets a fresh folder and cannot meet another's
// data.
TEST_P(Tours, PlaysAsWritten) {
    const Tour tour = Tour::Read(GetParam());
    Testing::TempFolder folder;
    EXPECT_EQ(tour.Play(folder.Path()), "");
}

// The file's stem names the test: shop.tour would run as Tours.PlaysAsWritten/shop. Stems must
// therefore keep to letters, digits and underscores, which is what gtest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(, Tours, testing::ValuesIn(TourFiles()),
                         [](const testing::TestParamInfo<fs::path>& file) { return file.param.stem().string(); });

// What one line's checks make of an answer: the values they keep, or the reason they fail.
std::string Checked(std::string_view checks, const json& answer, TourValues& values) {
    // Reading and applying both report by throwing, so one catch serves both. Checks are applied
    // from left to right, and what the earlier ones kept stays in `values` even when a later one
    // fails.
    try {
        for (const TourCheck& check : TourCheck::ParseAll(checks))
            check.Apply(answer, values);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(TourChecks, ReadAnswersByQueryFilterAndFunction) {
    const json answer = json::parse(R"({
        "objects": [
            { "path": "MoneyPile/Bill", "position": [1, 0, 1] },
            { "path": "MoneyPile/Bill#2", "position": [1, 0.2, 1] },
            { "path": "Table1", "position": [10, 0, 0] },
            { "path": "Table2", "position": [-3, 0, 4] } ],
        "currencies": { "money": 40 },
        "unlocked": ["cow", "milk_band"],
        "price": "$1,250" })");
    // Stand for values that earlier lines of a tour kept; the checks below reach them as $before
    // and $spot.
    TourValues values = {{"before", 30}, {"spot", {1, 2, 3}}};
    // Worked from the answer above: the point [-2, 0, 3] is about 1.4 from Table2, 3.6 from the
    // first bill and 12.4 from Table1, so `nearest` gives Table2's path. `min($before, 50)` is 30,
    // `number` drops the dollar sign and the comma, and `has` looks for an element in a list but
    // for a piece of text in a string. A filter that matches nothing gives an empty list, not an
    // error.
    for (const char* passing :
         {"count(objects[path^=\"MoneyPile/\"]) = 2", "objects[path=\"Table2\"][0].position[2] = 4",
          "currencies.money > $before", "currencies.money = $before + 10", "currencies.money - 40 = 0",
          "unlocked has \"cow\"", "price has \"1,2\"", "number(price) = 1250", "unlocked != []",
          "nearest(objects, [-2, 0, 3]) = \"Table2\"", "currencies.money >= min($before, 50)",
          "objects[path=\"Nowhere\"] = []", "$spot[2] = 3"})
        EXPECT_EQ(Checked(passing, answer, values), "") << passing;

    // One line may hold several checks, parted by semicolons, and `as` keeps a value of whatever
    // kind the query finds: here a number and a string.
    EXPECT_EQ(Checked("currencies.money as purse; unlocked[1] as last", answer, values), "");
    EXPECT_EQ(values.at("purse"), 40);
    EXPECT_EQ(values.at("last"), "milk_band");

    // Each check with a part of its reason. A computed right side is shown both as written and as
    // worked out: $before + 1 is followed by (31).
    const std::pair<const char*, const char*> failing[] = {
        {"currencies.money < $before", "expected currencies.money < $before (30), but currencies.money is 40"},
        {"currencies.money = $before + 1", "expected currencies.money = $before + 1 (31), but currencies.money is 40"},
        {"currencies.diamond = 0", "currencies has no \"diamond\""},
        {"unlocked has \"table_1\"", "expected unlocked has \"table_1\", but unlocked is [\"cow\",\"milk_band\"]"},
        {"objects[path=\"Nowhere\"][0].path = \"x\"", "objects[path=\"Nowhere\"] has no element 0"},
        {"currencies.money = $later", "$later is kept by no line before this one"},
        {"unlocked > 1", "the left side is [\"cow\",\"milk_band\"], not a number"},
        {"size(objects) = 4", "there is no function size()"},
    };
    for (const auto& [check, reason] : failing)
        EXPECT_THAT(Checked(check, answer, values), HasSubstr(reason)) << check;
}

TEST(TourChecks, RefuseWhatIsNotWrittenRight) {
    for (const char* wrong : {"currencies.money", "currencies.money ~ 3", "objects[path] = 1", "count(objects = 2",
                              "money as", "x = \"unended"}) {
        // Fresh for each text, so that nothing kept by one can help the next. The reason must
        // quote the faulty text in full.
        TourValues values;
        EXPECT_THAT(Checked(wrong, json::object(), values), HasSubstr(wrong)) << wrong;
    }
}

TEST(TourFiles, NameTheLineOfAMistakeInHowTheyAreWritten) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"ready\n", "fixture.tour:1: a tour begins with \"start\""},
        {"start\n\n# a comment\nwithin 3 tries\n  ready\n", "fixture.tour:4: this repeat has no \"end\""},
        {"start\nready\nend\n", "fixture.tour:3: a \"end\" outside a repeat"},
        {"start\nstate => money ~ 3\n", "fixture.tour:2: in \"money ~ 3\": expected VALUE OP VALUE"},
        {"start\nwithin soon: ready\n", "fixture.tour:2: expected: within N s"},
        {"start\nwithin . s: ready\n", "fixture.tour:2: expected: within N s"},
        {"start\nwithin 5 s by tap Crate: ready\n", "fixture.tour:2: a repeat counted in seconds needs a pace"},
        {"start\nwithin 3 tries by wait 1\nready\nbetween\nwait 1\nend\n", "fixture.tour:2: a repeat has its pace"},
        {"start\nuntil 100000 tries: ready\n", "fixture.tour:2: a repeat has from 1 to 10000 rounds"},
        {"start\nwithin 2 tries\n  restart\nend\n", "fixture.tour:3: a restart cannot be inside a repeat"},
        {"start\nplay work\n", "fixture.tour:2: no block \"work\" is defined above"},
        {"start\ndefine work\n  ready\n", "fixture.tour:2: this block has no \"end\""},
        {"start\ndefine work\n  restart\nend\n", "fixture.tour:3: a restart cannot be inside a repeat"},
        {"start\ndefine work\nend\ndefine work\nend\n", "fixture.tour:4: the block \"work\" is defined twice"},
        {"start\nwithin 2 tries\n  define work\n  end\nend\n", "fixture.tour:3: a block is defined outside"},
    };
    // A text that is read without an exception is a failure too, hence the ADD_FAILURE after
    // Parse. Only TourSyntaxError is caught; an exception of another type fails the test by
    // itself.
    for (const auto& [text, message] : mistakes) {
        try {
            Tour::Parse(text, "fixture.tour");
            ADD_FAILURE() << "read without complaint: " << text;
        } catch (const Testing::TourSyntaxError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << text;
        }
    }
}

class TourPlays : public testing::Test {
protected:
    // Over the driver's own small scene.
    std::string Play(std::string_view lines) {
        const std::string text = fmt::format("start --content tests/playtest/content\nready\n{}", lines);
        // Every play has its own folder, play1, play2 and so on, so several plays in one test do
        // not find each other's saves.
        return Tour::Parse(text, "fixture.tour").Play(_folder.Path() / fmt::format("play{}", ++_plays));
    }

private:
    Testing::TempFolder _folder;
    int _plays = 0;
};

TEST_F(TourPlays, KeepValuesWaitForWhatComesAndRestartOnTheSameData) {
    // The switch starts off, so the tap turns it on and the two flips turn it off and on again.
    // The last time check holds with room to spare: after $start come at least 0.9 + 0.1 + 0.2 +
    // 0.25 = 1.45 seconds, even without the `until` line. `travel Nowhere` is refused, which
    // passes only because the line itself checks `ok`.
    EXPECT_EQ(Play(R"(find Toggle => count(objects) = 2; objects[0].path = "Screen/Switch"; objects[0].position as at
state => count($at) = 3
tap Screen/Switch
get Screen/Switch Toggle => fields.isOn = true
texts => texts[path="Screen/Greeting"][0].text has "yard"
state => time as start
# A wait that must pass twice its pace, and one that need not come at all.
within 1 s: state => time >= $start + 0.9
until 0.5 s: state => time > $start + 60
within 3 tries by wait 0.1
    state => time as now
    wait 0.1
    state => time > $now
end
# A block, defined once and played twice: the switch goes on and off again.
define flip
    tap Screen/Switch
    wait 0.1
end
play flip
get Screen/Switch Toggle => fields.isOn = false
play flip
get Screen/Switch Toggle => fields.isOn = true
find Toggle => objects[1].path as covered
get {$covered} Toggle => fields.isOn = false
wait {0.1 + 0.15}
state => time >= $start + 1.25
travel Nowhere => ok = false; error has "Nowhere"
restart
ready
saved Vornik/FileMigration FileVersion => value = 1
)"),
              "");
}

TEST_F(TourPlays, SayWhichLineCommandAndCheckWentWrong) {
    const std::pair<const char*, const char*> plays[] = {
        {"wait 0.5\nget Screen/Switch Toggle => fields.isOn = true\n",
         "fixture.tour:4: get Screen/Switch Toggle: expected fields.isOn = true, but fields.isOn is false; it "
         "answered {"},
        {"tap Screen/Hidden\n", "fixture.tour:3: tap Screen/Hidden: expected it to be done, but it answered"},
        {"state => time as start\nwithin 1 s: state => time > $start + 5\n",
         "fixture.tour:4: within 1 s: state => time > $start + 5: still not so after 3 rounds; the last: "
         "fixture.tour:4: state: expected time > $start + 5"},
        {"within 2 tries\n  wait 0.1\n  get Crate Toggle => fields.isOn = false\nend\n",
         "the last: fixture.tour:5: get Crate Toggle: expected it to be done"},
        {"walk {$nowhere} 0\n", "fixture.tour:3: walk {$nowhere} 0: $nowhere is kept by no line"},
        {"get Crate Toggle => ok = true\n", "fixture.tour:3: get Crate Toggle: expected ok = true, but ok is false"},
    };
    // Compared by a part only, because the messages go on to quote the whole answer of the game.
    for (const auto& [lines, message] : plays)
        EXPECT_THAT(Play(lines), HasSubstr(message)) << lines;
}

} // namespace
