// The grove's models within the triangle budgets of the look: a carried good under 120, a tree under 300 and a machine
// under 1,800, so that a busy land stays within what a frame can draw.
#include "engine/content/content.h"
#include "engine/models/model.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using namespace Engine;

// Loads each listed model and counts the triangles of its mesh at rest. A new grove model is
// covered once its path is added to the list of its kind.
TEST(GroveModels, StayWithinTheirTriangleBudgets) {
    Testing::ContentWorld run;
    run.UseGameContent();
    // The scene is empty because the models are loaded by path below; the load is still needed to
    // open the content.
    run.Load("[]");

    struct Budget {
        std::string_view kind;
        // An exclusive limit: with 120, a model of 119 triangles passes and one of 120 fails.
        int triangles;
        std::vector<std::string_view> models;
    };
    const std::vector<Budget> budgets{
        {"carried good",
         120,
         {"models/grove/cacao_pod", "models/grove/milk_bottle", "models/grove/crunda", "models/grove/cupcake",
          "models/grove/crunda_shake", "models/grove/crunda_icecream", "models/grove/cheesecake",
          "models/grove/golden_crunda", "models/grove/golden_cupcake", "models/grove/golden_crunda_shake",
          "models/grove/golden_crunda_icecream", "models/grove/golden_cheesecake", "models/items/crunda_box"}},
        {"tree", 300, {"models/grove/cacao_tree", "models/grove/palm"}},
        {"machine",
         1800,
         {"models/grove/cacao_tile_machine", "models/grove/milk_tank", "models/grove/cupcake_converter",
          "models/grove/cheesecake_converter", "models/grove/icecream_converter", "models/grove/crundashake_converter",
          "models/shop/crunda_cashier", "models/shop/crunda_shelf_cookie", "models/shop/crunda_shelf_cupcake",
          "models/shop/crunda_shelf_shake", "models/shop/crunda_shelf_icecream",
          "models/shop/crunda_shelf_cheesecake"}}};
    // EXPECT lets the loop go on after a failure, so one run names all the models over their
    // budget. The kind serves only the failure message.
    for (const Budget& budget : budgets)
        for (const std::string_view path : budget.models)
            EXPECT_LT(LoadAsset<Model>(path).MeshAtRest().TriangleCount(), budget.triangles)
                << path << " is a " << budget.kind;
}

} // namespace
