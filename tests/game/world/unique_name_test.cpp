#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/scene/object.h"
#include "game/world/naming/unique_name.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using Testing::ContentWorld;

// Three walkers made from one template, one of them handed out again as a pool does: each keeps a name of its own.
TEST(NameCopy, NumbersEachFreshCopyOfATemplateOnce) {
    ContentWorld run;
    run.Write("walker.json", R"({ "name": "Walker" })");
    run.Load("[]");
    const auto& source = Engine::LoadAsset<Engine::ObjectTemplate>("walker");
    std::vector<std::string> names;
    std::vector<Engine::Object*> copies;
    for (int copy = 0; copy < 3; ++copy) {
        Engine::Object& made = source.Instantiate();
        Game::NameCopy(made, source);
        names.push_back(made.Name());
        copies.push_back(&made);
    }
    EXPECT_EQ(names[1], names[0] + "2");
    EXPECT_EQ(names[2], names[0] + "3");

    Engine::Object& again = *copies[1];
    Game::NameCopy(again, source);
    EXPECT_EQ(again.Name(), names[1]) << "a copy handed out again keeps its number";
}

} // namespace
