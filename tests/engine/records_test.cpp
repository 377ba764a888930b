/*
 * Sends a record with many kinds of field to JSON and back, and checks the exact text of each
 * mistake a reader can make. A record lists its fields once, in Describe, and both directions run
 * through that list. FullFarm supplies the values for the round trip, and ReadMistakes turns a
 * failed read into a string to compare. The keys given in Describe are also the names that the
 * mistakes report.
 */
#include "engine/content/records.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using Engine::EnumsAs;
using Engine::Fields;
using Platform::Json;

// The order matters: Beet must stay at 2 for the numeric form, and the mistakes list the names in
// this order.
enum class Crop { Wheat, Corn, Beet };
ENGINE_ENUM_NAMES(Crop, Wheat, Corn, Beet)

struct Field {
    int rows = 0;
    std::optional<Crop> sown;
    // Lets the round trip compare whole lists of fields, and the record behind the shared pointer.
    bool operator==(const Field&) const = default;
    // A record without rows is a mistake, while a missing sown leaves the value as it was.
    void Describe(Fields& fields) { fields.Required("rows", rows)("sown", sown); }
};

// One of each kind of field that saves and remote values hold.
struct Farm {
    std::string name;
    // The type sets the accepted range, so 255 is the last value that fits and 256 is refused.
    std::uint8_t barns = 0;
    float ratio = 0;
    bool open = false;
    Crop crop = Crop::Wheat;
    Engine::Vec3 gate{0};
    Engine::Quat facing = Engine::kNoRotation;
    Engine::Color roof;
    std::optional<int> best;
    std::optional<int> worst;
    std::vector<Field> fields;
    std::map<Crop, int> stock;
    std::map<int, std::string> levels;
    // Keeps the order of insertion, unlike the two std::map fields above, which sort by key.
    Engine::OrderedMap<std::string, float> prices;
    std::shared_ptr<Field> spare;
    Json extra;

    // Nothing here is required, so a text with a single key is a valid farm, which the mistake
    // cases rely on.
    void Describe(Fields& visit) {
        visit("name", name)("barns", barns)("ratio", ratio)("open", open)("crop", crop)("gate", gate);
        visit("facing", facing)("roof", roof)("best", best)("worst", worst)("fields", fields)("stock", stock);
        visit("levels", levels)("prices", prices)("spare", spare)("extra", extra);
    }
};

// Leaves worst empty on purpose, so that one optional is written with a value and one without.
Farm FullFarm() {
    Farm farm;
    farm.name = "Hill";
    farm.barns = 3;
    // 0.1f is not exactly 0.1 and would print as 0.10000000149 when widened to a double, so it
    // shows whether the short form is written.
    farm.ratio = 0.1f;
    farm.open = true;
    farm.crop = Crop::Beet;
    farm.gate = {1, 2.5f, -3};
    farm.facing = Engine::FromEuler({0, 90, 0});
    farm.roof = {1, 0, 0, 0.5f};
    farm.best = 12;
    farm.fields = {{4, Crop::Corn}, {2, std::nullopt}};
    farm.stock = {{Crop::Corn, 5}};
    // As numbers 2 comes before 10, as text "10" would come before "2"; the pair shows which order
    // is written.
    farm.levels = {{2, "two"}, {10, "ten"}};
    farm.prices = {{"z", 1.5f}, {"a", 2}};
    farm.spare = std::make_shared<Field>(Field{1, Crop::Wheat});
    farm.extra = Json::parse(R"({"any": [1, "thing"]})");
    return farm;
}

// Gives the whole message, or an empty string when the text is read without a mistake. Exceptions
// other than ContentError pass through and fail the test.
std::string ReadMistakes(std::string_view text) {
    Farm farm;
    try {
        Engine::FromJsonText(text, farm, "farm.json");
    } catch (const Engine::ContentError& error) {
        return error.what();
    }
    return "";
}

TEST(RecordsTest, EveryKindOfFieldGoesToJsonAndBack) {
    const Farm farm = FullFarm();
    const Json json = Engine::ToJson(farm);
    // Floats are as short as they read, enumerations are names, and an empty optional is null.
    EXPECT_EQ(json["ratio"].dump(), "0.1");
    EXPECT_EQ(json["crop"], "Beet");
    // Half alpha is 127.5 of 255, written as 128, which is 80 in hex.
    EXPECT_EQ(json["roof"], "#ff000080");
    EXPECT_EQ(json["worst"], nullptr);
    EXPECT_EQ(json["fields"][1].dump(), R"({"rows":2,"sown":null})");
    EXPECT_EQ(json["levels"].dump(), R"({"2":"two","10":"ten"})");
    EXPECT_EQ(json["prices"].dump(), R"({"z":1.5,"a":2.0})");

    Farm read;
    read.worst = 7; // Written as null, so reading empties it.
    Engine::FromJson(json, read, "farm.json");
    EXPECT_EQ(read.name, farm.name);
    EXPECT_EQ(read.barns, farm.barns);
    EXPECT_EQ(read.ratio, farm.ratio);
    EXPECT_EQ(read.crop, farm.crop);
    EXPECT_EQ(read.gate, farm.gate);
    // Compared by angle, since rounding in the text may shift the components a little.
    EXPECT_LT(Engine::DegreesBetween(read.facing, farm.facing), 0.1f);
    // Compared as hex, because an alpha of 0.5 comes back as 128/255, about 0.502.
    EXPECT_EQ(read.roof.ToHex(), farm.roof.ToHex());
    EXPECT_EQ(read.best, farm.best);
    EXPECT_EQ(read.worst, std::nullopt);
    EXPECT_EQ(read.fields, farm.fields);
    EXPECT_EQ(read.stock, farm.stock);
    EXPECT_EQ(read.levels, farm.levels);
    EXPECT_EQ(read.prices, farm.prices);
    // Stops here if the pointer is null, as the next line dereferences it. Comparing the pointers
    // themselves would fail, for reading makes a record of its own.
    ASSERT_TRUE(read.spare);
    EXPECT_EQ(*read.spare, *farm.spare);
    EXPECT_EQ(read.extra, farm.extra);

    const Json numbers = Engine::ToJson(farm, EnumsAs::Numbers);
    EXPECT_EQ(numbers["crop"], 2);
    EXPECT_EQ(numbers["stock"].dump(), R"({"Corn":5})"); // Keys stay names: they are text anyway.
    Farm fromNumbers;
    // Reading is not told which form was written: names and numbers are both taken.
    Engine::FromJson(numbers, fromNumbers, "farm.json");
    EXPECT_EQ(fromNumbers.crop, Crop::Beet);
}

TEST(RecordsTest, MissingAndUnknownKeysChangeNothing) {
    Farm farm = FullFarm();
    // Three things in one text: a known key that is set, a comment that is skipped and an unknown
    // key that is ignored.
    Engine::FromJsonText(R"({ "barns": 9, /* a comment */ "unheard": true })", farm, "farm.json");
    EXPECT_EQ(farm.barns, 9);
    EXPECT_EQ(farm.name, "Hill");
    EXPECT_EQ(Engine::ToJsonText(Field{3, Crop::Corn}), R"({"rows":3,"sown":"Corn"})");
}

TEST(RecordsTest, EachMistakeIsALineThatNamesTheSourceAndTheField) {
    // Each pair is a text and its full message: the source, the path to the field with list
    // positions in brackets, then what was expected and what was found. Several mistakes are
    // joined by line breaks, with none after the last.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"barns": "six"})", R"(farm.json: barns: expected a whole number, not "six")"},
        {R"({"barns": 256})", "farm.json: barns: expected a whole number from 0 to 255, not 256"},
        {R"({"barns": 2.5})", "farm.json: barns: expected a whole number, not 2.5"},
        {R"({"ratio": true})", "farm.json: ratio: expected a number, not true"},
        {R"({"open": 1})", "farm.json: open: expected true or false, not 1"},
        {R"({"crop": "Rye"})", R"(farm.json: crop: expected one of Wheat, Corn, Beet, not "Rye")"},
        {R"({"crop": 7})", "farm.json: crop: expected one of Wheat, Corn, Beet, not 7"},
        {R"({"gate": [1, 2]})", "farm.json: gate: expected a number or a list of 3 numbers, not [1,2]"},
        {R"({"roof": "#12345"})",
         R"(farm.json: roof: there is no colour "#12345"; name one from palette.json or write "#rrggbb")"},
        {R"({"fields": [{"rows": 1}, {"sown": "Corn"}]})", "farm.json: fields[1].rows: is required"},
        {R"({"fields": {"rows": 1}})", R"(farm.json: fields: expected a list, not {"rows":1})"},
        {R"({"spare": 4})", "farm.json: spare: expected a record, not 4"},
        {R"({"levels": {"one": "x"}})", R"(farm.json: levels: "one" is not a valid key)"},
        {R"({"stock": {"Rye": 1}})", R"(farm.json: stock: "Rye" is not a valid key)"},
        {"[1]", "farm.json: expected a record, not [1]"},
        {R"({"barns": })", "farm.json: parse error at line 1, column 11: syntax error while parsing value - "
                           "unexpected '}'; expected '[', '{', or a literal"},
        // Every mistake is found, not just the first.
        {R"({"name": 1, "fields": [{"rows": "x"}]})",
         "farm.json: name: expected text in quotes, not 1\nfarm.json: fields[0].rows: expected a whole number, not "
         "\"x\""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReadMistakes(text), expected) << text;
}

TEST(RecordsTest, IntegerKeysAreWholeNumbersAndNothingElse) {
    EXPECT_EQ(Engine::ParseIntegerKey("12"), 12);
    EXPECT_EQ(Engine::ParseIntegerKey("-3"), -3);
    // In turn: nothing, trailing text, leading space, a fraction, and a number too large for a
    // 32-bit int.
    for (const std::string_view bad : {"", "1x", " 1", "1.0", "99999999999"})
        EXPECT_EQ(Engine::ParseIntegerKey(bad), std::nullopt) << bad;
}

} // namespace
} // namespace Testing
