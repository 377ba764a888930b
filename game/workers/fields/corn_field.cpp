#include "game/workers/fields/corn_field.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/characters/character.h"

#include <fmt/format.h>

namespace Game {
namespace {

constexpr float kRegrowDelaySeconds = 0.5f;
constexpr float kCutReachSquared = 1; // A metre round the cutter.

} // namespace

// Progress

void CornProgressHandler::Describe(Fields& fields) {
    FieldProgressHandler::Describe(fields);
    fields.Required("plantTemplate", _plantTemplate);
}

void CornProgressHandler::Initialize(CornField& field) {
    _cornField = field;
    FieldProgressHandler::Initialize();
    // The plants are made once, one on each point in grid order, so that plant i always stands at point i.
    const std::vector<CutableData>& points = CutablePositions();
    if (_cutableCorns.empty())
        for (const CutableData& point : points) {
            Object& plant = _plantTemplate.Instantiate(&field.GetObject());
            plant.SetPosition(point.position);
            _cutableCorns.push_back({plant});
        }
    for (std::size_t index = 0; index < points.size() && index < _cutableCorns.size(); ++index)
        if (Object* plant = _cutableCorns[index].cutableCorn.Get()) {
            plant->SetPosition(points[index].position);
            Tweens::Kill(*plant);
            plant->SetLocalScale(points[index].isCut ? 0 : 1);
        }
}

void CornProgressHandler::CutPass(Vec3 point, float reachSquared) {
    std::vector<CutableData>& points = CutablePositions();
    if (points.empty())
        return;
    // Every point lies at the height of the first, so this is a distance over the ground.
    const Vec3 cutter{point.x, points.front().position.y, point.z};
    int cut = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        CutableData& cutable = points[index];
        if (!cutable.isCut && SquaredDistance(cutable.position, cutter) < reachSquared) {
            cutable.isCut = true;
            if (index < _cutableCorns.size() && _cutableCorns[index].cutableCorn)
                Tweens::Scale(*_cutableCorns[index].cutableCorn, 0, kShrinkSeconds).Ease(Ease::InBack);
            lastGrassBladePosition = cutable.position;
            onGrassBladeCut(cutable.position);
        }
        if (cutable.isCut)
            ++cut;
    }
    // Unlike grass, no field counts as cut through before its last plant is down, and then it reads 100 exactly.
    progressRatio = static_cast<float>(cut) / static_cast<float>(points.size()) * 100;
}

void CornProgressHandler::Report(Vec3 forward) {
    lastProgressRatio = progressRatio;
    onProgressChanged(lastGrassBladePosition, forward, progressRatio);
}

void CornProgressHandler::TryCut(Vec3 cutterPosition) {
    CutPass(cutterPosition, kCutReachSquared);
}

void CornProgressHandler::UpdateAfterCut(const Object& cutter) {
    CutPass(cutter.Position(), kCutReachSquared);
    Report(cutter.Forward());
}

void CornProgressHandler::UpdateAfterCut(Vec3 point, Vec3 forward, float reach) {
    CutPass(point, reach * reach);
    Report(forward);
}

void CornProgressHandler::ScalePlants(float scale) {
    for (const CutableCorn& plant : _cutableCorns)
        if (plant.cutableCorn) {
            Tweens::Kill(*plant.cutableCorn);
            plant.cutableCorn->SetLocalScale(scale);
        }
}

Routine CornProgressHandler::RecoverField() {
    if (_isRecovering)
        co_return;
    _cornField->SetCutable(false);
    _isRecovering = true;
    co_await Seconds(kRegrowDelaySeconds);
    // The whole bed comes up together, the stubs that were never cut with it.
    ScalePlants(0);
    for (float remaining = kRegrowSeconds; remaining > 0; remaining -= Time::Delta()) {
        ScalePlants(1 - remaining / kRegrowSeconds);
        co_await NextFrame();
    }
    ScalePlants(1);
    ResetGrid();
    _isRecovering = false;
    onGrassFieldRegrow();
    _cornField->SetCutable(true);
}

// Spawning

void CornSpawnHandler::OnProgressMade(Vec3 position, Vec3 forward, float percentageProgress) {
    FieldSpawnHandler::OnProgressMade(position, forward, percentageProgress);
    // Nobody slashes where nothing stands any more, so a field cut through throws all it still owes at once.
    while (_currentSpawnCount < TargetSpawnCount() && fieldProgressHandler && fieldProgressHandler->IsCutThrough())
        Launch(position, forward);
}

// Field

void CornField::Describe(Fields& fields) {
    CollectableField::Describe(fields);
    fields.Required("cornProgressHandler", _cornProgressHandler).Required("cornSpawnHandler", _cornSpawnHandler);
    fields("cornPlantPushEffect", _cornPlantPushEffect);
}

void CornField::OnCreate() {
    _cornBuilding = GetObject().GetInParents<Building>();
}

void CornField::OnEnable() {
    const bool isFirst = _cornProgressHandler.CutableCorns().empty();
    _cornProgressHandler.Initialize(*this);
    if (isFirst)
        _cornPlantPushEffect.Initialize(GetObject(), _cornProgressHandler);
}

void CornField::OnStart() {
    _cornSpawnHandler.Initialize(*this, _cornProgressHandler);
    CollectableField::OnStart();
}

void CornField::OnDestroy() {
    _cornSpawnHandler.DestroySpawnedCollectables();
}

void CornField::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Get<Character>())
        _cornPlantPushEffect.AddCharacter(other.GetObject());
}

void CornField::OnTriggerExit(Collider& other) {
    if (other.GetObject().Get<Character>())
        _cornPlantPushEffect.RemoveCharacter(other.GetObject());
}

void CornField::OnUpdate() {
    _cornPlantPushEffect.PushEffectUpdate();
}

} // namespace Game
