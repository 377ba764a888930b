#include "game/workers/fields/field_progress_handler.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"

namespace Game {
namespace {

constexpr float kCutReachSquared = 1;    // A metre round the cutter.
constexpr float kNearbyReachSquared = 3; // About 1.7 metres, for choosing how a worker moves.

} // namespace

void FieldProgressHandler::Describe(Fields& fields) {
    fields.Required("topLeft", _topLeft).Required("bottomRight", _bottomRight)("rows", _rows)("columns", _columns);
    fields.Status("progressRatio", progressRatio);
    if (fields.IsReading() && (_rows < 1 || _columns < 1))
        fields.Fail("rows and columns must be at least 1");
}

void FieldProgressHandler::Initialize() {
    cutablePositions.clear();
    const Vec3 a = _topLeft->Position();
    const Vec3 b = _bottomRight->Position();
    const float stepX = (b.x - a.x) / static_cast<float>(_columns);
    const float stepZ = (b.z - a.z) / static_cast<float>(_rows);
    for (int row = 0; row <= _rows; ++row)
        for (int column = 0; column <= _columns; ++column)
            cutablePositions.push_back({false, {a.x + stepX * column, a.y, a.z + stepZ * row}});
}

void FieldProgressHandler::TryCut(Vec3 cutterPosition) {
    if (cutablePositions.empty())
        return;
    // Every point lies at the height of the first, so this is a distance over the ground.
    const float groundHeight = cutablePositions.front().position.y;
    const Vec3 cutter{cutterPosition.x, groundHeight, cutterPosition.z};
    int cutBefore = 0;
    for (CutableData& point : cutablePositions) {
        if (point.isCut) {
            ++cutBefore;
        } else if (SquaredDistance(point.position, cutter) < kCutReachSquared) {
            // Counted from the next pass on.
            point.isCut = true;
            lastGrassBladePosition = point.position;
            onGrassBladeCut(point.position);
        }
    }
    const float ratio = static_cast<float>(cutBefore) / static_cast<float>(cutablePositions.size()) * 100;
    progressRatio = ratio >= kCompleteShare ? kCompleteRatio : ratio;
}

void FieldProgressHandler::UpdateAfterCut(const Object& cutter) {
    TryCut(cutter.Position());
    // A field cut through reports at every pass: its spawner may still owe goods that the last small steps of the
    // share could never have asked for, and with nothing more to grow the field would never regrow.
    if (progressRatio - lastProgressRatio > kReportStep || IsCutThrough()) {
        lastProgressRatio = progressRatio;
        onProgressChanged(lastGrassBladePosition, cutter.Forward(), progressRatio);
    }
}

Routine FieldProgressHandler::RecoverField() {
    co_await NextFrame();
}

void FieldProgressHandler::ResetGrid() {
    for (CutableData& point : cutablePositions)
        point.isCut = false;
    lastProgressRatio = 0;
    progressRatio = 0;
}

CutableData* FieldProgressHandler::RequestAvailableCutableGrass() {
    grassData.clear();
    for (CutableData& point : cutablePositions)
        if (!point.isCut)
            grassData.push_back(&point);
    return grassData.empty() ? nullptr : Random::Pick(grassData);
}

bool FieldProgressHandler::CheckNearbyCutables(Vec3 point) const {
    return std::ranges::any_of(cutablePositions, [point](const CutableData& cutable) {
        return !cutable.isCut && SquaredDistance(cutable.position, point) < kNearbyReachSquared;
    });
}

bool FieldProgressHandler::HasAnyCutableGrass() const {
    return std::ranges::any_of(cutablePositions, [](const CutableData& cutable) { return !cutable.isCut; });
}

} // namespace Game
