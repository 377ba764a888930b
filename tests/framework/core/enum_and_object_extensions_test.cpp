/*
 * Exercises the enum helpers and the object and component helpers. The enum tests turn one small
 * enum into text and back, with names and member texts that deliberately overlap. The object tests
 * run in a TestWorld, whose collected errors and captured warnings are compared with exact
 * messages.
 */
#include "framework/core/utilities/enum_extensions.h"
#include "framework/core/utilities/object_extensions.h"

#include "engine/physics/collider.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

// Declared out of value order; "Small" is the name of one member and the text of a later one.
enum class Prize { Coin = 2, Small = 0, Big = 1, Gem = 3 };
// Lists the members in the order of declaration, not of value, so the ascending order expected
// from Values has to come from sorting by value.
ENGINE_ENUM_NAMES(Prize, Coin, Small, Big, Gem)
VORNIK_ENUM_MEMBER_TEXTS(Prize, {Big, "Small"}, {Coin, "coin_prize"})

TEST(EnumExtensionsTest, MemberTextsAndNamesReadBothWays) {
    EXPECT_EQ(EnumExtensions::GetEnumMemberValue(Prize::Coin), "coin_prize");
    EXPECT_EQ(EnumExtensions::GetEnumMemberValue(Prize::Gem), "Gem") << "without a text, the name";

    EXPECT_EQ(EnumExtensions::GetEnumFromMemberValue<Prize>("coin_prize"), Prize::Coin);
    EXPECT_EQ(EnumExtensions::GetEnumFromMemberValue<Prize>("Gem"), Prize::Gem);
    // "Small" fits two members: Small, value 0, by its name and Big, value 1, by its text. The
    // lower value is the one returned.
    EXPECT_EQ(EnumExtensions::GetEnumFromMemberValue<Prize>("Small"), Prize::Small)
        << "the lower member by its name wins over the higher one by its text";
    EXPECT_EQ(EnumExtensions::GetEnumFromMemberValue<Prize>("Big"), Prize::Big) << "a name still counts beside a text";
    // Caught by hand because the message is checked as well as the type of the exception.
    try {
        EnumExtensions::GetEnumFromMemberValue<Prize>("coin");
        ADD_FAILURE() << "no member is called coin";
    } catch (const std::invalid_argument& error) {
        // The message holds the enum's qualified name, so moving or renaming Prize changes the
        // expected text.
        EXPECT_STREQ(error.what(), "No enum member value or name matches 'coin' in '(anonymous namespace)::Prize'");
    }
}

TEST(EnumExtensionsTest, ValuesParseAndListInAscendingOrder) {
    EXPECT_EQ(TypeExtensions::Values<Prize>(), (std::vector{Prize::Small, Prize::Big, Prize::Coin, Prize::Gem}));
    EXPECT_EQ(TypeExtensions::ToEnum<Prize>("Gem"), Prize::Gem);
    // Digits are read as the underlying value, so "2" is Coin although Coin is declared first.
    EXPECT_EQ(TypeExtensions::ToEnum<Prize>("2"), Prize::Coin);
    EXPECT_EQ(static_cast<int>(TypeExtensions::ToEnum<Prize>(7)), 7) << "any number gives a value";
    EXPECT_THROW(TypeExtensions::ToEnum<Prize>("gem"), std::invalid_argument);
    // The Prize{} argument only selects the table of texts by its type; its value plays no part in
    // the answer.
    EXPECT_EQ(TypeExtensions::GetAttributeOfType(Prize::Coin, MemberTextsOf(Prize{})), "coin_prize");
    // Gem has no text, and unlike GetEnumMemberValue this lookup does not fall back to the name.
    EXPECT_FALSE(TypeExtensions::GetAttributeOfType(Prize::Gem, MemberTextsOf(Prize{})));
}

struct Marker : Engine::Component {};
// Put on no object in these tests, so a search for it has to miss.
struct Other : Engine::Component {};

class ObjectExtensionsTest : public testing::Test {
protected:
    Testing::TestWorld world;
};

TEST_F(ObjectExtensionsTest, ComponentsAreFoundWithCallbacksOrALoggedError) {
    Engine::Object& object = Engine::Object::Create("Stand");
    Marker& marker = object.Add<Marker>();
    Marker* seen = nullptr;
    bool failed = false;
    EXPECT_EQ(SceneObjectExtensions::GetComponent<Marker>(object, [&](Marker& found) { seen = &found; }), &marker);
    EXPECT_EQ(seen, &marker);
    // The empty braces leave out the callback for success; only the one for failure is given.
    EXPECT_EQ(SceneObjectExtensions::GetComponent<Other>(object, {}, [&] { failed = true; }), nullptr);
    EXPECT_TRUE(failed);

    // The required form also returns null on a miss, but logs an error naming the type and the
    // object. TakeErrors has to collect it.
    EXPECT_EQ(SceneObjectExtensions::GetComponentRequired<Engine::Collider>(object), nullptr);
    EXPECT_EQ(world.TakeErrors(), (std::vector<std::string>{"Could not find Engine::Collider on Stand"}));
    EXPECT_EQ(ComponentExtensions::GetGenericComponent<Marker>(marker), &marker);
}

TEST_F(ObjectExtensionsTest, SearchesUpAndDownStartWithTheObjectItself) {
    Engine::Object& parent = Engine::Object::Create("Parent");
    Engine::Object& child = Engine::Object::Create("Child", &parent);
    // Both objects carry a Marker, so the address found tells whether a search began at its own
    // object or went past it.
    Marker& onParent = parent.Add<Marker>();
    Marker& onChild = child.Add<Marker>();

    Marker* found = nullptr;
    EXPECT_TRUE(SceneObjectExtensions::TryGetComponentInChildren(parent, found));
    EXPECT_EQ(found, &onParent);
    EXPECT_TRUE(SceneObjectExtensions::TryGetComponentInParent(child, found));
    EXPECT_EQ(found, &onChild);
    Other* other = nullptr;
    EXPECT_FALSE(SceneObjectExtensions::TryGetComponentInParent(child, other));
}

TEST_F(ObjectExtensionsTest, AMissingEventIsReportedWithItsPayload) {
    Testing::LogCapture log;
    Engine::Object& object = Engine::Object::Create("Zone");
    Engine::Event<int> filled;
    int heard = 0;
    filled.Subscribe(&object, [&](int amount) { heard = amount; });
    SceneObjectExtensions::Trigger(object, &filled, 5);
    // The payload type is spelled out because a bare nullptr carries none.
    SceneObjectExtensions::Trigger<int>(object, nullptr, 9);
    SceneObjectExtensions::Trigger(object, nullptr);

    EXPECT_EQ(heard, 5);
    // Only the two calls with a null event warn, in call order; the payload and its type appear
    // only where there is a payload.
    EXPECT_EQ(
        log.Take(Platform::Log::Level::Warning),
        (std::vector<std::string>{"Tried to invoke a null Event on Zone with type 'int' with the follwing payload: 9",
                                  "Tried to invoke a null Event on Zone"}));
}

} // namespace
