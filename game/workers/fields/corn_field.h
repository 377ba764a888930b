// A bed of corn on a corn building, cut in slashes. Unlike grass, every point of the field's grid has a plant of its
// own: it shrinks away when its point is cut and grows back when the field regrows. The plants sway in the wind, bend
// away from whoever walks through them and are knocked forward by each slash (`corn_push_effect.h`). Cut corn jumps
// out as cobs, which are carried to the coops.
#pragma once

#include "game/workers/fields/collectable_field.h"
#include "game/workers/fields/corn_push_effect.h"
#include "game/workers/fields/field_progress_handler.h"
#include "game/workers/fields/spawn_handler.h"

namespace VornikStudio {
class Building;
}

namespace Game {

class CornField;

// One plant of the bed, standing on the grid point of the same index.
struct CutableCorn {
    Ref<Object> cutableCorn;
};

class CornProgressHandler : public FieldProgressHandler {
public:
    static constexpr float kShrinkSeconds = 0.15f;
    static constexpr float kRegrowSeconds = 1;

    void Describe(Fields& fields) override;
    // Builds the grid and, the first time, a plant on each of its points.
    void Initialize(CornField& field);

    // Cuts within a metre of the cutter and reports, however little the share has grown: a slash is rare enough.
    void UpdateAfterCut(const Object& cutter) override;
    // Cuts within `reach` of `point` and reports with `forward`, whose length sets how far behind the cobs land.
    void UpdateAfterCut(Vec3 point, Vec3 forward, float reach);
    void TryCut(Vec3 cutterPosition) override;
    Routine RecoverField() override;
    // Corn counts every plant, so a field reads 100 only once all of it is cut.
    float CompleteRatio() const override { return 100; }

    std::vector<CutableCorn>& CutableCorns() { return _cutableCorns; }

private:
    void CutPass(Vec3 point, float reachSquared);
    void Report(Vec3 forward);
    void ScalePlants(float scale);

    Ref<CornField> _cornField;
    Template<> _plantTemplate;
    std::vector<CutableCorn> _cutableCorns;
};

// As the plain spawner, but a cob joins the list as it is thrown, lands as far behind the cutter as its forward is
// long, and the field regrows with up to six cobs still lying out.
class CornSpawnHandler : public FieldSpawnHandler {
public:
    static constexpr int kLeftOverCobs = 6;

    void OnProgressMade(Vec3 position, Vec3 forward, float percentageProgress) override;

protected:
    float ThrowFactor() const override { return 1; }
    bool IsListedAtLaunch() const override { return true; }
    bool IsReadyToRegrow() const override { return static_cast<int>(spawnedCollectableObject.size()) <= kLeftOverCobs; }
};

class CornField : public CollectableField {
public:
    void Describe(Fields& fields) override;

    FieldProgressHandler& GetFieldProgressHandler() override { return _cornProgressHandler; }
    FieldSpawnHandler& GetFieldSpawnHandler() override { return _cornSpawnHandler; }
    CornProgressHandler& GetCornProgressHandler() { return _cornProgressHandler; }
    CornSpawnHandler& GetCornSpawnHandler() { return _cornSpawnHandler; }
    CornFieldPushEffect& GetCornFieldPushEffect() { return _cornPlantPushEffect; }
    Building* CornBuilding() const { return _cornBuilding.Get(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

    CornProgressHandler _cornProgressHandler;
    CornSpawnHandler _cornSpawnHandler;
    CornFieldPushEffect _cornPlantPushEffect;
    Ref<Building> _cornBuilding;
};

} // namespace Game
