/*
 * Checks typed access to a JSON dictionary: Set stores a value under a key, and Get converts it
 * back or throws. A missing key and a value that cannot be cast raise different errors, and the
 * tests hold their messages to a fixed form.
 */
#include "framework/core/saves/save_extensions.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace VornikStudio;

struct GateData {
    int paid = 0;

    void Describe(Fields& fields) { fields("paid", paid); }
};

struct CowData {
    int model = 0;

    void Describe(Fields& fields) { fields("model", model); }
};

TEST(SaveExtensionsTest, GetConvertsNumbersAndBoolsAndNamesWhatItCannotCast) {
    Platform::Json dictionary = Platform::Json::object();
    SaveExtensions::Set(dictionary, "count", 3);
    SaveExtensions::Set(dictionary, "gate", GateData{.paid = 40});

    EXPECT_TRUE(SaveExtensions::Get<bool>(dictionary, "count"));
    EXPECT_EQ(SaveExtensions::Get<GateData>(dictionary, "gate").paid, 40);

    // Turns a thrown error into its text. If nothing is thrown, the fallback text fails the
    // comparison and says why.
    const auto messageOf = [&dictionary](auto get) {
        try {
            get(dictionary);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(messageOf([](const auto& d) { SaveExtensions::Get<int>(d, "level"); }),
              "Key 'level' not found in dictionary.");
    EXPECT_THROW(SaveExtensions::Get<int>(dictionary, "level"), std::out_of_range);
    EXPECT_THROW(SaveExtensions::Get<CowData>(dictionary, "gate"), SaveExtensions::InvalidCastError);
    // The wildcards allow other fields beside paid in the stored record. The check after this one
    // stops before the type's name, since std::string is spelt differently by different standard
    // libraries.
    EXPECT_THAT(messageOf([](const auto& d) { SaveExtensions::Get<CowData>(d, "gate"); }),
                testing::MatchesRegex(R"(Cannot cast \{.*"paid":40.*\} to CowData)"));
    EXPECT_THAT(messageOf([](const auto& d) { SaveExtensions::Get<std::string>(d, "count"); }),
                testing::StartsWith("Cannot cast 3 to "));
}

} // namespace
