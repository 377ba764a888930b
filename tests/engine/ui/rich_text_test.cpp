/*
 * Parses marked-up strings into a flat list of symbols and checks the character, picture, scale
 * and colour of chosen ones. Codes folds such a list into one string, so a whole parse can be
 * compared at once.
 */
#include "app/types/types.h"
#include "engine/content/content.h"
#include "engine/ui/text/rich_text.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

// A picture has no character of its own, so '#' holds its place and string positions match symbol
// indices.
std::u32string Codes(const std::vector<Symbol>& symbols) {
    std::u32string codes;
    for (const Symbol& symbol : symbols)
        codes += symbol.picture ? U'#' : symbol.code;
    return codes;
}

TEST(RichTextTest, TagsStyleTheTextAndPicturesSitInline) {
    Testing::TestWorld run;
    App::RegisterEngineTypes(run.types);
    Shared<Content>().Open(run.types, {std::filesystem::path(MELVRA_SOURCE_FOLDER) / "content"});
    Picture sprite(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    const std::vector<Ref<Picture>> sprites{sprite};

    // Styling tags yield no symbol, while a break and a picture yield one each: '+' is 0, the
    // money icon 3, the break 4, the accented letter 5, the sprite 6, 'x' 7 and the literal '<' 8.
    const std::vector<Symbol> symbols = ParseRichText(
        "<b>+5</b> <icon=money><br><size=150%><color=#ff0000>é<sprite=0></color>x</size><3 <nope>", sprites);
    EXPECT_EQ(Codes(symbols), U"+5 #\n\u00e9#x<3 <nope>") << "what only looks like a tag is shown as it is";
    EXPECT_EQ(symbols[3].picture, &LoadAsset<Picture>("icons/money.svg"));
    const Symbol& accented = symbols[5];
    EXPECT_EQ(accented.scale, 1.5f);
    EXPECT_EQ(accented.color, Color::FromHex("#ff0000"));
    EXPECT_EQ(symbols[6].picture, &sprite);
    EXPECT_EQ(symbols[7].scale, 1.5f);
    EXPECT_FALSE(symbols[7].color) << "the colour has closed";
    EXPECT_EQ(symbols[8].scale, 1) << "and so has the size";

    EXPECT_EQ(Codes(ParseRichText("<icon=none><sprite=3>ok", sprites)), U"ok") << "missing pictures are left out";
    const std::vector<Symbol> named = ParseRichText("<sprite index=0>", sprites);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].picture, &sprite) << "a sprite named by its index attribute";
    EXPECT_EQ(WithoutTags("<color=gold>12</color><br>3"), "12\n3");
}

} // namespace
