#include "engine/content/content.h"
#include "engine/models/model.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

using namespace Engine;

// A mirrored arm on a body, with a sphere of default segments, a cylinder of given ones and a model included whole.
constexpr const char* kKnob = R"({ "type": "Model", "shapes": [ { "sphere": 0.3 } ] })";
constexpr const char* kFigure = R"({ "type": "Model",
  "shapes": [ { "sphere": 0.5, "at": [0, 1, 0] }, { "cylinder": [0.2, 1], "sides": 8 } ],
  "parts": { "arm": { "mirror": true, "pivot": [0.4, 1, 0], "hidden": true, "shapes": [
    { "capsule": [0.1, 0.6], "at": [0.5, 0.8, 0] }, { "model": "models/knob", "at": [0.5, 0.4, 0] } ] } } })";

// A head, and the same head with an eye that lies within its shadow.
constexpr const char* kHead = R"({ "type": "Model", "shapes": [ { "sphere": 0.5 } ] })";
constexpr const char* kFace = R"({ "type": "Model",
  "shapes": [ { "sphere": 0.5 }, { "sphere": 0.1, "at": [0, 0, 0.45], "mirror": true, "shadow": false } ] })";

class CoarseBuildTest : public testing::Test {
protected:
    CoarseBuildTest() {
        std::filesystem::create_directories(folder.Path() / "models");
        std::ofstream(folder.Path() / "models/knob.json") << kKnob;
        std::ofstream(folder.Path() / "models/figure.json") << kFigure;
        std::ofstream(folder.Path() / "models/head.json") << kHead;
        std::ofstream(folder.Path() / "models/face.json") << kFace;
        run.types.Add<Model>();
        Shared<Content>().Open(run.types, {folder.Path()});
    }

    static std::set<int> PartsOf(const Mesh& mesh) {
        std::set<int> parts;
        for (const Vertex& vertex : mesh.vertices)
            parts.insert(vertex.part);
        return parts;
    }

    Testing::TempFolder folder;
    Testing::TestWorld run;
};

TEST_F(CoarseBuildTest, HasFewerTrianglesOnTheSamePartsAndBounds) {
    const Model& figure = LoadAsset<Model>("models/figure");
    const auto all = [](const Model::Part&) { return true; };
    const Mesh full = figure.MeshWhere(all);
    const Mesh coarse = figure.MeshWhere(all, Model::Detail::Coarse);

    EXPECT_LT(coarse.indices.size(), full.indices.size() * 2 / 3);
    EXPECT_EQ(PartsOf(coarse), PartsOf(full)); // Both arms, posed as the full build is.
    // Its corners lie on the same round surfaces, so it fits inside the full build and fills most of it.
    const Vec3 fullSize = full.Measure().Size(), coarseSize = coarse.Measure().Size();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(coarseSize[axis], fullSize[axis] + 1e-4f) << axis;
        EXPECT_GE(coarseSize[axis], fullSize[axis] * 0.7f) << axis;
    }
    // Parts that start hidden stay out of either build at rest.
    EXPECT_EQ(PartsOf(figure.MeshAtRest(Model::Detail::Coarse)), std::set<int>{0});
}

TEST_F(CoarseBuildTest, AShapeThatCastsNoShadowIsLeftOutOfTheCoarseBuildOnly) {
    const Model& head = LoadAsset<Model>("models/head");
    const Model& face = LoadAsset<Model>("models/face");
    EXPECT_GT(face.MeshAtRest().indices.size(), head.MeshAtRest().indices.size());
    const Mesh coarseFace = face.MeshAtRest(Model::Detail::Coarse), coarseHead = head.MeshAtRest(Model::Detail::Coarse);
    EXPECT_EQ(coarseFace.indices.size(), coarseHead.indices.size());
    EXPECT_EQ(coarseFace.Measure().max, coarseHead.Measure().max);
}

} // namespace
