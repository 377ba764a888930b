// The grid of points by which a field knows how much of it is cut. A cutter standing in the field marks the points
// within a metre of it; the share of marked points is the field's progress, which the spawner turns into goods.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

struct CutableData {
    bool isCut = false;
    Vec3 position{0};
};

class FieldProgressHandler {
public:
    // Past this share in percent a field counts as cut through, so that the last stray blades need not be hunted.
    static constexpr float kCompleteShare = 99;
    // What a field cut through reports, a little above 100 so that every spawn threshold is passed.
    static constexpr float kCompleteRatio = 102;
    // A report waits until the share has grown by more than this, so that every step of a stroll is not one.
    static constexpr float kReportStep = 0.3f;

    Event<Vec3, Vec3, float> onProgressChanged; // Last cut point, the cutter's forward, ratio in percent.
    Event<Vec3> onGrassBladeCut;
    Event<> onGrassFieldRegrow;

    virtual ~FieldProgressHandler() = default;

    virtual void Describe(Fields& fields);

    // Rebuilds the grid uncut between the corners, row by row. Ratios and spawns are left as they were.
    void Initialize();

    // One cutting pass at the cutter, then a report when the share has grown enough.
    virtual void UpdateAfterCut(const Object& cutter);
    virtual void TryCut(Vec3 cutterPosition);
    // A field's own regrowth; this one only waits a frame. Runs on the field component.
    virtual Routine RecoverField();
    // A random uncut point, or null when the field is bare. The point lives until the next `Initialize`.
    virtual CutableData* RequestAvailableCutableGrass();

    bool CheckNearbyCutables(Vec3 point) const;
    bool HasAnyCutableGrass() const;
    // What a field reads once it counts as cut through.
    virtual float CompleteRatio() const { return kCompleteRatio; }
    bool IsCutThrough() const { return progressRatio >= CompleteRatio(); }
    float ProgressRatio() const { return progressRatio; }
    std::vector<CutableData>& CutablePositions() { return cutablePositions; }

protected:
    // Every point uncut and the ratios back to 0; what each regrowth ends with.
    void ResetGrid();

    float progressRatio = 0;
    float lastProgressRatio = 0;
    Vec3 lastGrassBladePosition{0};
    bool _isRecovering = false;

private:
    Ref<Object> _topLeft;
    Ref<Object> _bottomRight;
    int _rows = 32;
    int _columns = 32;
    std::vector<CutableData> cutablePositions;
    std::vector<CutableData*> grassData; // Scratch of `RequestAvailableCutableGrass`.
};

} // namespace Game
