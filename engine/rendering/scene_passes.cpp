#include "engine/rendering/scene_passes.h"

#include "engine/rendering/lighting.h"
#include "engine/rendering/scene_shaders.h"
#include "engine/rendering/shadow_map.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace Engine {

ScenePasses::ScenePasses()
    : _lit("lit", {kSceneVertexInputs, kLitVertexShader}, {kLitFragmentShader}),
      _depth("shadow", {kSceneVertexInputs, kShadowVertexShader}, {kShadowFragmentShader}) {
    // A software rasteriser draws what it has been handed while the main thread sends the rest, so it is handed the lit
    // pass in three parts and the frame waits only for the last. A graphics card starts at once anyway, and one that
    // draws in tiles would have to store and reload its tiles at each hand-over.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos)
        _litParts = 3;
}

DrawBatches::Totals ScenePasses::DrawShadows(ShadowMap& map, DrawBatches& still, std::size_t stillSignature,
                                             DrawBatches& moving, const Mat4& sunViewProjection) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    _depth.Use();
    _depth.Set("uViewProjection", sunViewProjection);
    _depth.Set("uPoses", kPoseUnit);
    const ShadowMap::Still kept = map.StillFor(sunViewProjection, stillSignature);
    DrawBatches::Totals totals;
    const auto draw = [&totals](DrawBatches& casters) {
        const DrawBatches::Totals drawn = casters.Draw(false);
        totals.triangles += drawn.triangles;
        totals.drawCalls += drawn.drawCalls;
    };
    if (kept == ShadowMap::Still::ToKeep) {
        map.BeginDrawingStill();
        draw(still);
    }
    map.BeginDrawing(kept);
    if (kept == ShadowMap::Still::Drawn)
        draw(still);
    draw(moving);
    map.EndDrawing();
    return totals;
}

DrawBatches::Totals ScenePasses::DrawLit(const ShadowMap& map, DrawBatches& batches, const Mat4& viewProjection,
                                         const Mat4& sunViewProjection, Vec3 toViewer) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    _lit.Use();
    _lit.Set("uViewProjection", viewProjection);
    _lit.Set("uLightViewProjection", sunViewProjection);
    map.BindForReading(kShadowMapUnit);
    _lit.Set("uShadowMap", kShadowMapUnit);
    _lit.Set("uPoses", kPoseUnit);
    // The sun's projection is parallel, so its first two rows tell how much of the map a metre of ground spans.
    const Mat4 rows = glm::transpose(sunViewProjection);
    const auto level = [](Vec4 row) { return glm::length(Vec2(row.x, row.z)); };
    const Vec2 mapPerMetre = Vec2(level(rows[0]), level(rows[1])) * 0.5f;
    _lit.Set("uShadowBlur", mapPerMetre * Lighting::kPenumbraMetres);
    _lit.Set("uShadowStrength", Lighting::kShadowStrength);
    _lit.Set("uToSun", Lighting::kToSun);
    _lit.Set("uSunColor", Lighting::kSunColor);
    _lit.Set("uToFill", Lighting::kToFill);
    _lit.Set("uFillColor", Lighting::kFillColor);
    _lit.Set("uSkyColor", Lighting::kSkyColor);
    _lit.Set("uGroundColor", Lighting::kGroundColor);
    _lit.Set("uHalfway", glm::normalize(Lighting::kToSun + toViewer));
    return batches.Draw(true, _litParts);
}

} // namespace Engine
