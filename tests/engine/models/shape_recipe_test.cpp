/*
 * Builds cylinders from JSON recipes and compares their triangle counts and sizes with and without
 * the open flag, then checks that a sphere refuses it.
 */
#include "engine/content/content.h"
#include "engine/models/model.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Engine;

class ShapeRecipeTest : public testing::Test {
protected:
    ShapeRecipeTest() {
        std::filesystem::create_directories(folder.Path() / "models");
        run.types.Add<Model>();
    }

    const Model& Load(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the text is flushed and the file closed before the content
        // is opened below.
        std::ofstream(folder.Path() / "models" / (name + ".json")) << text;
        Shared<Content>().Open(run.types, {folder.Path()});
        return LoadAsset<Model>("models/" + name);
    }

    Testing::TempFolder folder;
    Testing::TestWorld run;
};

// A leg whose ends are hidden in the seat and on the floor is built without them: its sides alone, the same size.
TEST_F(ShapeRecipeTest, AnOpenCylinderLeavesOutItsEndsAndKeepsItsSides) {
    const auto all = [](const Model::Part&) { return true; };
    // Held as a mesh of its own, not a reference into the model, since the next Load opens the
    // content again.
    const Mesh closed =
        Load("closed", R"({ "type": "Model", "shapes": [ { "cylinder": [0.1, 1], "sides": 6 } ] })").MeshWhere(all);
    const Mesh open =
        Load("open", R"({ "type": "Model", "shapes": [ { "cylinder": [0.1, 1], "sides": 6, "open": true } ] })")
            .MeshWhere(all);
    // Two triangles for each of six sides make 12; each six-cornered end adds 6 - 2 = 4, so the
    // closed one has 20.
    EXPECT_EQ(open.TriangleCount(), 2 * 6);
    EXPECT_EQ(closed.TriangleCount(), open.TriangleCount() + 2 * (6 - 2));
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_FLOAT_EQ(open.Measure().Size()[axis], closed.Measure().Size()[axis]) << axis;

    EXPECT_THROW(Load("ball", R"({ "type": "Model", "shapes": [ { "sphere": 0.2, "open": true } ] })"), std::exception)
        << "only a cylinder has ends to leave out";
}

} // namespace
